#pragma once

#include "commands/PlanProjectActivityChangedEvent.h"
#include "commands/TemplateProjectActivityChangedEvent.h"
#include "core/EventBus.h"
#include "core/Time.h"
#include "core/TimeSpan.h"

#include <type_traits>

// Announces a change of a plan or a template project activity with its side's event.
template <class TimeT> void PublishProjectActivityChanged(ProjectActivity<TimeT>* activity)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanProjectActivityChangedEvent(activity));
    else
        PublishEvent(new TemplateProjectActivityChangedEvent(activity));
}
