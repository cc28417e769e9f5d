#pragma once

#include "core/ModelForward.h"
#include "interaction/OffsetFrameEvent.h"

// The preview frames of a piece of an activity of a project template.
class TemplateActivityOffsetFrameEvent : public OffsetFrameEvent<Task, Resource, TimeSpan>
{
public:
    using OffsetFrameEvent::OffsetFrameEvent;
};
