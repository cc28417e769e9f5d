#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/OffsetFrameEvent.h"

// The preview frames of a piece of a duty of the plan.
class PlanVagtOffsetFrameEvent : public OffsetFrameEvent<Resource, Task, Time>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
