#pragma once

#include "core/ModelForward.h"
#include "graphics/Visitor.h"

// Run over an activity row picture of a project template when PERT mode goes on; the project bars
// it would mark are not there yet, so it only keeps the project.
class SetTemplatePertMode : public Visitor
{
public:
    explicit SetTemplatePertMode(Project<TimeSpan>* project) : project_(project) {}
    Project<TimeSpan>* GetProject() const { return project_; }

private:
    Project<TimeSpan>* project_; // not owned
};
