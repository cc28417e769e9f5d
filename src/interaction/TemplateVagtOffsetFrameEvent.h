#pragma once

#include "core/ModelForward.h"
#include "interaction/OffsetFrameEvent.h"

// The preview frames of a piece of a duty of a duty template.
class TemplateVagtOffsetFrameEvent : public OffsetFrameEvent<Resource, Task, TimeSpan>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
