/*
 * Climbs by double dispatch: a piece or requirement bar sends the visitor on to its container,
 * until an item bar ends the climb and Reach supplies the result.
 */
#include "graphics/bars/PlanItemClimb.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"

int PlanItemClimb::Climb(Graphic* graphic)
{
    // A graphic without a parent is not asked for its container; the climb then ends with 0 and
    // leaves the result as it was.
    Graphic* container = graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
    return container ? container->Accept(this) : 0;
}

int PlanItemClimb::VisitItemBar(ItemBar bar)
{
    result_ = std::visit([this](auto* item) { return Reach(item); }, bar);
    // The answer 1 means an item bar was reached, even if Reach returned null.
    return 1;
}

int PlanItemClimb::VisitReserved3(Graphic* graphic)
{
    return Climb(graphic);
}
int PlanItemClimb::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
