#pragma once

#include "core/events/Event.h"

// A service added a project of the open plan to the database.
class DBAddPlanProjectEvent : public Event
{
public:
    explicit DBAddPlanProjectEvent(int projectId) : projectId_(projectId) {}
    int GetId() const { return projectId_; }

private:
    int projectId_;
};
