#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/OffsetFrameEvent.h"

// The preview frames of a piece of a duty of a duty template.
class TemplateVagtOffsetFrameEvent : public OffsetFrameEvent<Resource, Task, TimeSpan>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
