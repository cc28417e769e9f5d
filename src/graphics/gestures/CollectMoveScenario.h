#pragma once

#include "graphics/bars/PlanItemClimb.h"

class IPlanView;
class ScenarioActivated;

// Climbs from a pressed piece or requirement bar to its item bar and makes the move of that whole
// plan item. The made scenario, if any, belongs to the caller, and with it the activation object.
class CollectMoveScenario : public PlanItemClimb
{
public:
    // Visits the graphic at once.
    CollectMoveScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic);

protected:
    Scenario* Reach(TemplateVagtGraphic* bar) override;
    Scenario* Reach(TemplateActivityGraphic* bar) override;
    Scenario* Reach(PlanVagtGraphic* bar) override;
    Scenario* Reach(PlanActivityGraphic* bar) override;

private:
    template <class Bar> Scenario* Make(Bar* bar);

    IPlanView* view_;
    ScenarioActivated* activation_;
};
