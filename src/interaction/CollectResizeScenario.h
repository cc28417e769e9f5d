#pragma once

#include "graphics/Visitor.h"
#include "platform/win/WinTypes.h"

class IPlanView;
class Scenario;
class ScenarioActivated;

// Climbs from a pressed open piece or its requirement bar to the item bar and makes the resize of
// that whole plan item. The made scenario, if any, belongs to the caller, and with it the
// activation object.
class CollectResizeScenario : public Visitor
{
public:
    // Visits the graphic at once.
    CollectResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic, POINT press);

    // Null when the climb reached no item bar.
    Scenario* Result() const { return result_; }

    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar) override;
    int VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar) override;
    int VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar) override;
    int VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar) override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;

private:
    int Climb(Graphic* graphic);
    template <class Bar> int Make(Bar* bar);

    Scenario* result_ = nullptr;
    IPlanView* view_;
    ScenarioActivated* activation_;
    POINT press_;
};
