/*
 * Gathers indicators while the constructor walks the picture and removes them in the destructor,
 * so the wrapping stays unchanged during the walk.
 */
#include "graphics/bars/RemoveProjectActivityDutyIndicator.h"

#include "graphics/bars/ProjectActivityDutyIndicator.h"

RemoveProjectActivityDutyIndicator::RemoveProjectActivityDutyIndicator(Graphic* picture)
{
    if (picture) picture->AcceptAll(this);
}

RemoveProjectActivityDutyIndicator::~RemoveProjectActivityDutyIndicator()
{
    for (ProjectActivityDutyIndicator* indicator : indicators_) {
        indicator->Unwrap();
        delete indicator;
    }
}

int RemoveProjectActivityDutyIndicator::VisitProjectActivityDutyIndicator(
    ProjectActivityDutyIndicator* indicator)
{
    indicators_.push_back(indicator);
    // Overwritten at each indicator, so the last one met decides.
    lastActivity_ = indicator->GetActivity();
    return 0;
}
