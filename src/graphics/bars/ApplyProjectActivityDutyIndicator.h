#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

#include <vector>

// Walks a duty row picture at once for the assigned duty pieces whose activity-side partner works
// for the activity, and in a collapsed row for the summary bars of the duties that hold such a
// piece; when it goes, each of them is covered by an indicator.
class ApplyProjectActivityDutyIndicator : public Visitor
{
public:
    ApplyProjectActivityDutyIndicator(Graphic* picture, ProjectActivity<Time>* activity);
    ~ApplyProjectActivityDutyIndicator() override;

    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* bar) override;

private:
    ProjectActivity<Time>* activity_; // not owned
    std::vector<Graphic*> bars_;
};
