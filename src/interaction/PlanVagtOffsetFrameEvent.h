#pragma once

#include "core/ModelForward.h"
#include "interaction/OffsetFrameEvent.h"

// The preview frames of a piece of a duty of the plan.
class PlanVagtOffsetFrameEvent : public OffsetFrameEvent<Resource, Task, Time>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
