#pragma once

#include "core/events/Event.h"

// A service added a project template to the database.
class DBAddTemplateProjectEvent : public Event
{
public:
    explicit DBAddTemplateProjectEvent(int projectId) : projectId_(projectId) {}
    int GetId() const { return projectId_; }

private:
    int projectId_;
};
