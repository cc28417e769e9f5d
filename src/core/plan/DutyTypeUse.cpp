#include "core/plan/DutyTypeUse.h"

void DutyTypeUse::Add(int dutyTypeId, int count)
{
    if (dutyTypeId == 0 || count == 0) return;
    const int now = counts_[dutyTypeId] += count;
    if (now <= 0) counts_.erase(dutyTypeId);
}

bool DutyTypeUse::Uses(int dutyTypeId) const
{
    return dutyTypeId != 0 && counts_.count(dutyTypeId) != 0;
}
