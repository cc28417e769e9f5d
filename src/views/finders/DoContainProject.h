#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "views/rows/RowKeyList.h"

// Lists every activity row that shows a bar of the project, once, in picture order: plan rows for
// a plan project, template rows for a template project.
class DoContainProject : public Visitor
{
public:
    DoContainProject(Project<Time>* project, RowKeyList& keys) : planProject_(project), keys_(keys) {}
    DoContainProject(Project<TimeSpan>* project, RowKeyList& keys) : templateProject_(project), keys_(keys) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    Project<Time>* planProject_ = nullptr;
    Project<TimeSpan>* templateProject_ = nullptr;
    RowKeyList& keys_;
};
