#include "core/plan/OpenPlanPeriod.h"

#include <utility>

namespace
{
OpenPlanPeriodSource& Source()
{
    static OpenPlanPeriodSource source;
    return source;
}
} // namespace

void SetOpenPlanPeriodSource(OpenPlanPeriodSource source)
{
    Source() = std::move(source);
}

bool GetOpenPlanPeriod(Range<Time>& period)
{
    return Source() && Source()(period);
}
