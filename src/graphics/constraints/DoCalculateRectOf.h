#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// Finds the bar (or Abe bar) that shows the activity and writes its rectangle in plan
// coordinates; without such a bar the rectangle stays as it was. Each constructor sets the
// activity of one side.
class DoCalculateRectOf : public Visitor
{
public:
    DoCalculateRectOf(IPlanView* view, ProjectActivity<Time>* activity, RECT& rect)
        : view_(view), planActivity_(activity), rect_(rect)
    {
    }
    DoCalculateRectOf(IPlanView* view, ProjectActivity<TimeSpan>* activity, RECT& rect)
        : view_(view), templateActivity_(activity), rect_(rect)
    {
    }

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;

private:
    int Take(Graphic* bar);

    IPlanView* view_;                                       // not owned
    ProjectActivity<Time>* planActivity_ = nullptr;         // not owned
    ProjectActivity<TimeSpan>* templateActivity_ = nullptr; // not owned
    RECT& rect_;
};
