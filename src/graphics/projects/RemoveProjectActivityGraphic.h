#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

// Deletes the plain bar of a plan or a template project activity and the hidden bars of its items;
// Abe bars are left alone.
class RemoveProjectActivityGraphic : public Visitor
{
public:
    explicit RemoveProjectActivityGraphic(ProjectActivity<Time>* activity) : planActivity_(activity) {}
    explicit RemoveProjectActivityGraphic(ProjectActivity<TimeSpan>* activity) : templateActivity_(activity)
    {
    }

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;

private:
    ProjectActivity<Time>* planActivity_ = nullptr;
    ProjectActivity<TimeSpan>* templateActivity_ = nullptr;
};
