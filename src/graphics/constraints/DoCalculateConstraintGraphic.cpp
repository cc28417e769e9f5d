/*
 * Works in two passes during construction: a walk of the picture files every line that has both
 * bars with its predecessor's router, then each router writes the points. The routers live only
 * for this one run; the result stays in the lines.
 */
#include "graphics/constraints/DoCalculateConstraintGraphic.h"

#include "core/projects/RelativeConstraint.h"
#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/DoCalculateRectOfPA.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"

DoCalculateConstraintGraphic::DoCalculateConstraintGraphic(IPlanView* view, ConstraintPicture* picture,
                                                           CDC& dc)
    : view_(view), picture_(picture)
{
    // Without a container there are no bars to search, and File then just empties each line.
    root_ = picture_->GetParent() ? picture_->GetParentContainer() : nullptr;
    picture_->AcceptAll(this);
    for (auto& [activity, router] : planRouters_)
        router->Route(dc);
    for (auto& [activity, router] : templateRouters_)
        router->Route(dc);
    planRouters_.clear();
    templateRouters_.clear();
}

int DoCalculateConstraintGraphic::VisitPlanConstraintGraphic(PlanConstraintGraphic* line)
{
    File(line, line->GetConstraint(), planRouters_);
    // Zero lets the walk go on to the next line.
    return 0;
}

int DoCalculateConstraintGraphic::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line)
{
    File(line, line->GetConstraint(), templateRouters_);
    return 0;
}

template <class TimeT, class Routers>
void DoCalculateConstraintGraphic::File(ConstraintGraphicBase* line, RelativeConstraint<TimeT>* constraint,
                                        Routers& routers)
{
    // Cleared before the early returns, so a line whose bar has left the view does not keep its
    // old course.
    line->GetPoints().clear();
    if (!root_ || !constraint) return;
    RECT source{}, target{};
    DoCalculateRectOfPA findSource(view_, constraint->GetLhs(), source);
    DoCalculateRectOfPA findTarget(view_, constraint->GetRhs(), target);
    if (!root_->AcceptAll(&findSource) || !root_->AcceptAll(&findTarget)) return;
    // Lines with the same predecessor share a router, made with the source rectangle of the first
    // one filed; this is what lets their lanes be staggered against one another.
    auto& router = routers[constraint->GetLhs()];
    if (!router) router = std::make_unique<ConstraintLineRouter>(source);
    router->AddLine(line, target);
}

void RouteConstraintLines(IPlanView* view, ConstraintPicture* picture, CDC& dc)
{
    const DoCalculateConstraintGraphic route(view, picture, dc);
}
