#pragma once

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "commands/activities/TemplateProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <type_traits>

// Announces a change of a plan or a template project activity with its side's event.
template <class TimeT> void PublishProjectActivityChanged(ProjectActivity<TimeT>* activity)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanProjectActivityChangedEvent(activity));
    else
        PublishEvent(new TemplateProjectActivityChangedEvent(activity));
}
