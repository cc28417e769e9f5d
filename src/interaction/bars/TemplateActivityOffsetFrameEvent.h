#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/OffsetFrameEvent.h"

// The preview frames of a piece of an activity of a project template.
class TemplateActivityOffsetFrameEvent : public OffsetFrameEvent<Task, Resource, TimeSpan>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
