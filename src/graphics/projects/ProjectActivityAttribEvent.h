#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// Something the bar of an activity of the open plan shows changed: its staffing, flags or items.
class ProjectActivityAttribEvent : public Event
{
public:
    explicit ProjectActivityAttribEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
