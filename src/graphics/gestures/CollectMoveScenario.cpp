/*
 * Makes the move scenario that fits the kind of item bar a climb ends at. The constructor starts
 * the climb, one of the four Reach overloads receives the bar, and all of them go through Make,
 * which differs only in the item type.
 */
#include "graphics/gestures/CollectMoveScenario.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "interaction/bars/MovePlanItemScenario.h"

CollectMoveScenario::CollectMoveScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic)
    : view_(view), activation_(activation)
{
    // Runs last, because Reach needs view_ and activation_. During this constructor a virtual call
    // goes no further than this class, so overrides of Reach in a deriving class would not be
    // used.
    graphic->Accept(this);
}

namespace
{
template <class Row, class Other, class TimeT>
Scenario* MoveOf(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* bar,
                 PlanItem<Row, Other, TimeT>* item)
{
    // Row, Other and TimeT are deduced from the item pointer, so the callers name no types.
    return new MovePlanItemScenario<Row, Other, TimeT>(view, activation, bar, item);
}
} // namespace

template <class Bar> Scenario* CollectMoveScenario::Make(Bar* bar)
{
    return MoveOf(view_, activation_, bar, bar->GetItem());
}

Scenario* CollectMoveScenario::Reach(TemplateVagtGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectMoveScenario::Reach(TemplateActivityGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectMoveScenario::Reach(PlanVagtGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectMoveScenario::Reach(PlanActivityGraphic* bar)
{
    return Make(bar);
}
