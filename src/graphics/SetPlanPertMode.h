#pragma once

#include "core/ModelForward.h"
#include "graphics/Visitor.h"

// Run over an activity row picture when PERT mode goes on for a plan project; the project bars it
// would mark are not there yet, so it only keeps the project.
class SetPlanPertMode : public Visitor
{
public:
    explicit SetPlanPertMode(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_; // not owned
};
