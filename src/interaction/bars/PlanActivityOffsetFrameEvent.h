#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/OffsetFrameEvent.h"

// The preview frames of a piece of an activity of the plan.
class PlanActivityOffsetFrameEvent : public OffsetFrameEvent<Task, Resource, Time>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
