/*
 * Builds the move scenario that fits the concrete class of a bar. The constructor sends itself
 * through the graphic, the Reach overload for the bar's class passes it to Make, and MoveOf picks
 * the scenario's template arguments from the bar's item.
 */
#include "graphics/CollectMoveScenario.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/MovePlanItemScenario.h"

CollectMoveScenario::CollectMoveScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic)
    : view_(view), activation_(activation)
{
    // The visit runs inside the constructor, so an override in a class derived from this one would
    // not be reached.
    graphic->Accept(this);
}

namespace
{
// Row, Other and TimeT are deduced from the item's type, so Make need not name them for each bar
// class.
template <class Row, class Other, class TimeT>
Scenario* MoveOf(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* bar,
                 PlanItem<Row, Other, TimeT>* item)
{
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
