#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

#include <vector>

// Run over an activity row picture when PERT mode goes on for a plan project: when destroyed, the
// project's bars get a constraint handle and the bars of every other project are greyed; the
// project's Abe bars stay bare.
class SetPlanPertMode : public Visitor
{
public:
    explicit SetPlanPertMode(Project<Time>* project) : project_(project) {}
    ~SetPlanPertMode() override;

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;

    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_; // not owned
    std::vector<PlanProjectGraphic*> handles_;
    std::vector<Graphic*> greys_;
};
