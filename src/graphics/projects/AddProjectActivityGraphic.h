#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

// Gives an activity row picture a new bar for a plan or a template project activity.
class AddProjectActivityGraphic : public Visitor
{
public:
    explicit AddProjectActivityGraphic(ProjectActivity<Time>* activity) : planActivity_(activity) {}
    explicit AddProjectActivityGraphic(ProjectActivity<TimeSpan>* activity) : templateActivity_(activity) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    ProjectActivity<Time>* planActivity_ = nullptr;
    ProjectActivity<TimeSpan>* templateActivity_ = nullptr;
};
