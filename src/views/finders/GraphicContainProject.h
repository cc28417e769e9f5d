#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

// Answers 1 at the first bar of an activity of the project (plan or template, one of them set).
class GraphicContainProject : public Visitor
{
public:
    explicit GraphicContainProject(Project<Time>* project) : planProject_(project) {}
    explicit GraphicContainProject(Project<TimeSpan>* project) : templateProject_(project) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;

private:
    Project<Time>* planProject_ = nullptr;
    Project<TimeSpan>* templateProject_ = nullptr;
};
