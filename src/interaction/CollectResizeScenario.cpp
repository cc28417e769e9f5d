/*
 * Finds the plan item behind a pressed graphic and makes the scenario that resizes it. The
 * constructor starts the visit, so the outcome is settled when it returns. Assignment and
 * requirement bars climb to their container, which is visited in turn, until an item bar is
 * reached and Make builds the scenario. If the climb runs out of containers first, none is made.
 */
#include "interaction/CollectResizeScenario.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/ResizePlanItemScenario.h"
#include "interaction/SimpleResizeScenarioProtocol.h"

namespace
{
template <class Row, class Other, class TimeT>
ResizeScenarioBase* ResizeOf(IPlanView* view, RectangleGraphic* bar, POINT press,
                             PlanItem<Row, Other, TimeT>* item)
{
    // This inner scenario gets null as its second argument; the activation goes to the protocol
    // object that Make wraps around it.
    return new ResizePlanItemScenario<Row, Other, TimeT>(view, nullptr, bar, press.x, press.y, item);
}
} // namespace

CollectResizeScenario::CollectResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic,
                                             POINT press)
    : view_(view), activation_(activation), press_(press)
{
    // The visit comes back into this object and uses the view, activation and press point, so they
    // have to be set by now.
    graphic->Accept(this);
}

int CollectResizeScenario::Climb(Graphic* graphic)
{
    Graphic* container = graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
    // The container's own visit method decides whether to climb on. For an assignment bar in a
    // requirement bar in an item bar there are two climbs, and the 1 from Make comes back through
    // both; without a container the answer is 0.
    return container ? container->Accept(this) : 0;
}

template <class Bar> int CollectResizeScenario::Make(Bar* bar)
{
    // The type of GetItem's result selects the ResizeOf instance, so one body serves all four item
    // bars. Scenario and protocol are given the same press point.
    result_ = new SimpleResizeScenarioProtocol(
        view_, activation_, ResizeOf(view_, bar, press_, bar->GetItem()), press_.x, press_.y);
    return 1;
}

int CollectResizeScenario::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Make(bar);
}
int CollectResizeScenario::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Make(bar);
}
int CollectResizeScenario::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Make(bar);
}
int CollectResizeScenario::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectResizeScenario::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
// Reached by a press on the bar itself or by a climb from a bar inside it, with the same result,
// as the press point is kept from the constructor.
int CollectResizeScenario::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Make(bar);
}
