#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// Something of a template project activity that its bar shows changed.
class TemplateProjectActivityChangedEvent : public Event
{
public:
    explicit TemplateProjectActivityChangedEvent(ProjectActivity<TimeSpan>* activity) : activity_(activity) {}
    ProjectActivity<TimeSpan>* GetActivity() const { return activity_; }

private:
    ProjectActivity<TimeSpan>* activity_; // not owned
};
