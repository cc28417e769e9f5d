/*
 * Builds the resize gesture for a whole plan item out of whichever bar was pressed. The
 * constructor starts the visit, the climb ends in the Reach overload for the item bar's type, and
 * Make wraps the matching inner resize in its protocol frame.
 */
#include "interaction/bars/CollectResizeScenario.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "interaction/bars/ResizePlanItemScenario.h"
#include "interaction/bars/SimpleResizeScenarioProtocol.h"

namespace
{
template <class Row, class Other, class TimeT>
ResizeScenarioBase* ResizeOf(IPlanView* view, RectangleGraphic* bar, POINT point,
                             PlanItem<Row, Other, TimeT>* item)
{
    // The frame owns the activation object.
    return new ResizePlanItemScenario<Row, Other, TimeT>(view, nullptr, bar, point.x, point.y, item);
}
} // namespace

CollectResizeScenario::CollectResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic,
                                             POINT point)
    : view_(view), activation_(activation), point_(point)
{
    // The visit comes last because Make reads the members set above. It runs inside the
    // constructor, so overrides in a class derived from this one would not be called.
    graphic->Accept(this);
}

template <class Bar> Scenario* CollectResizeScenario::Make(Bar* bar)
{
    // The type of the bar's item selects the ResizeOf instance, so one body serves all four Reach
    // overloads.
    return new SimpleResizeScenarioProtocol(view_, activation_, ResizeOf(view_, bar, point_, bar->GetItem()),
                                            point_.x, point_.y);
}

Scenario* CollectResizeScenario::Reach(TemplateVagtGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectResizeScenario::Reach(TemplateActivityGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectResizeScenario::Reach(PlanVagtGraphic* bar)
{
    return Make(bar);
}
Scenario* CollectResizeScenario::Reach(PlanActivityGraphic* bar)
{
    return Make(bar);
}
