#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The progress of a plan project activity changed: its views redraw it.
class ProgressChangedEvent : public Event
{
public:
    explicit ProgressChangedEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_;
};
