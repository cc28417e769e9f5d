#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The activities of a template project changed.
class TemplateProjectChangedEvent : public Event
{
public:
    explicit TemplateProjectChangedEvent(Project<TimeSpan>* project) : project_(project) {}
    Project<TimeSpan>* GetProject() const { return project_; }

private:
    Project<TimeSpan>* project_;
};
