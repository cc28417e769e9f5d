/*
 * Switches the picked progress date on and off and provides the one shared manager.
 */
#include "core/ProgressManager.h"

#include "core/EventBus.h"
#include "core/ProjectPlanChangedEvent.h"

void ProgressManager::ToggleProgressDate(const Time& date)
{
    // A default Time is the unset state, so picking the same date twice clears it.
    progressDate_ = IsProgressDate(date) ? Time() : date;
    PublishEvent(new ProjectPlanChangedEvent);
}

ProgressManager& GetProgressManager()
{
    static ProgressManager manager;
    return manager;
}
