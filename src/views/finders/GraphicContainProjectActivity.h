#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

// Answers 1 at the plain bar of the activity; Abe bars do not count.
class GraphicContainProjectActivity : public Visitor
{
public:
    explicit GraphicContainProjectActivity(ProjectActivity<Time>* activity) : activity_(activity) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;

private:
    ProjectActivity<Time>* activity_; // not owned
};
