#include "graphics/CollectMoveScenario.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/MovePlanItemScenario.h"

namespace
{
template <class Row, class Other, class TimeT>
Scenario* MoveOf(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* bar,
                 PlanItem<Row, Other, TimeT>* item)
{
    return new MovePlanItemScenario<Row, Other, TimeT>(view, activation, bar, item);
}
} // namespace

CollectMoveScenario::CollectMoveScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic)
    : view_(view), activation_(activation)
{
    graphic->Accept(this);
}

int CollectMoveScenario::Climb(Graphic* graphic)
{
    Graphic* container = graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
    return container ? container->Accept(this) : 0;
}

template <class Bar> int CollectMoveScenario::Make(Bar* bar)
{
    result_ = MoveOf(view_, activation_, bar, bar->GetItem());
    return 1;
}

int CollectMoveScenario::VisitReserved3(Graphic* graphic)
{
    return Climb(graphic);
}
int CollectMoveScenario::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Make(bar);
}
int CollectMoveScenario::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Make(bar);
}
int CollectMoveScenario::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Make(bar);
}
int CollectMoveScenario::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int CollectMoveScenario::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Make(bar);
}
