#pragma once

#include "graphics/bars/PlanItemClimb.h"
#include "platform/win/base/Geometry.h"

class IPlanView;
class ScenarioActivated;

// Climbs from a pressed piece or requirement bar to its item bar and makes the resize of that
// whole plan item's grabbed edge, in its resize frame. The made scenario, if any, belongs to the
// caller, and with it the activation object.
class CollectResizeScenario : public PlanItemClimb
{
public:
    // Visits the graphic at once; the press point in the view window's client coordinates.
    CollectResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic, POINT point);

protected:
    Scenario* Reach(TemplateVagtGraphic* bar) override;
    Scenario* Reach(TemplateActivityGraphic* bar) override;
    Scenario* Reach(PlanVagtGraphic* bar) override;
    Scenario* Reach(PlanActivityGraphic* bar) override;

private:
    template <class Bar> Scenario* Make(Bar* bar);

    IPlanView* view_;
    ScenarioActivated* activation_;
    POINT point_;
};
