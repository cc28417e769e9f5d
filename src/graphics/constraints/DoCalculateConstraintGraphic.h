#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/constraints/ConstraintLineRouter.h"

#include <map>
#include <memory>

class CDC;
class ConstraintGraphicBase;
class ConstraintPicture;
class Graphic;
class IPlanView;
template <class TimeT> class RelativeConstraint;

// Routes every line of a constraint picture, as it is made: the lines are filed with one router
// per predecessor (the two plan sides apart), then each router lays out its lines. A line whose
// bars are not both in the view gets no points, so it is neither drawn nor hit.
class DoCalculateConstraintGraphic : public Visitor
{
public:
    DoCalculateConstraintGraphic(IPlanView* view, ConstraintPicture* picture, CDC& dc);

    int VisitPlanConstraintGraphic(PlanConstraintGraphic* line) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line) override;

private:
    template <class TimeT, class Routers>
    void File(ConstraintGraphicBase* line, RelativeConstraint<TimeT>* constraint, Routers& routers);

    IPlanView* view_;            // not owned
    ConstraintPicture* picture_; // not owned
    Graphic* root_ = nullptr;    // not owned
    std::map<ProjectActivity<Time>*, std::unique_ptr<ConstraintLineRouter>> planRouters_;
    std::map<ProjectActivity<TimeSpan>*, std::unique_ptr<ConstraintLineRouter>> templateRouters_;
};

// Gives every line of the picture a fresh list of points.
void RouteConstraintLines(IPlanView* view, ConstraintPicture* picture, CDC& dc);
