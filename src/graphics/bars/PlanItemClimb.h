#pragma once

#include "graphics/bars/BarKindVisitor.h"

class Scenario;

// Climbs from a pressed piece or requirement bar to the item bar that holds it, and lets the
// subclass make the gesture of that item. The made scenario, if any, belongs to the caller.
class PlanItemClimb : public BarKindVisitor
{
public:
    // Null when the climb reached no item bar.
    Scenario* Result() const { return result_; }

    int VisitReserved3(Graphic* graphic) override;
    int VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar) override;
    int VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar) override;
    int VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar) override;
    int VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar) override;

protected:
    virtual Scenario* Reach(TemplateVagtGraphic* bar) = 0;
    virtual Scenario* Reach(TemplateActivityGraphic* bar) = 0;
    virtual Scenario* Reach(PlanVagtGraphic* bar) = 0;
    virtual Scenario* Reach(PlanActivityGraphic* bar) = 0;

private:
    int VisitPieceBar(PieceBar bar) override { return Climb(GraphicOf(bar)); }
    int VisitItemBar(ItemBar bar) override;
    int Climb(Graphic* graphic);

    Scenario* result_ = nullptr;
};
