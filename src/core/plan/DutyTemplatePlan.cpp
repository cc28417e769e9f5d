#include "core/plan/DutyTemplatePlan.h"

#include "core/framework/UndoRegistry.h"
#include "core/plan/PlanServiceHooks.h"

// The structures keep only the address of the window; the record behind it is built next.
DutyTemplatePlan::DutyTemplatePlan(const DutyTemplateID& record)
    : Plan<TimeSpan>(&record_.period), record_(record)
{
    SetPeriod(Range<TimeSpan>(TimeSpan::Zero(), TimeSpan(record_.weeks * 7, 0, 0, 0)));
}

DutyTemplatePlan::~DutyTemplatePlan()
{
    ClearUndoHistory(*this);
}

void DutyTemplatePlan::Load()
{
    if (auto& load = GetPlanServiceHooks().loadDutyTemplate) load(*this);
}

bool DutyTemplatePlan::Save()
{
    ClearUndoHistory(*this);
    auto& save = GetPlanServiceHooks().saveDutyTemplate;
    if (!save || !save(*this)) return false;
    ClearRemovedIds();
    return true;
}

DutyTemplatePlan* AsDutyTemplatePlan(PlanInstance* instance)
{
    return dynamic_cast<DutyTemplatePlan*>(instance);
}
