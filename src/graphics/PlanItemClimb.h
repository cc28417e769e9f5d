#pragma once

#include "graphics/Visitor.h"

class Scenario;

// Climbs from a pressed piece or requirement bar to the item bar that holds it, and lets the
// subclass make the gesture of that item. The made scenario, if any, belongs to the caller.
class PlanItemClimb : public Visitor
{
public:
    // Null when the climb reached no item bar.
    Scenario* Result() const { return result_; }

    int VisitReserved3(Graphic* graphic) override;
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

protected:
    virtual Scenario* Reach(TemplateVagtGraphic* bar) = 0;
    virtual Scenario* Reach(TemplateActivityGraphic* bar) = 0;
    virtual Scenario* Reach(PlanVagtGraphic* bar) = 0;
    virtual Scenario* Reach(PlanActivityGraphic* bar) = 0;

private:
    int Climb(Graphic* graphic);
    template <class Bar> int Stop(Bar* bar);

    Scenario* result_ = nullptr;
};
