#pragma once

#include "graphics/bars/PlanItemClimb.h"
#include "platform/win/base/Geometry.h"

#include <memory>

class IPlanView;
class ResizeScenarioBase;
class ScenarioActivated;

// Makes the drag of a requirement's outer edge from its assigned piece: the piece's own resize,
// found at the piece's bar, and the resize of the plan item reached by climbing from it, run side
// by side. The made scenario, if any, belongs to the caller, and with it the activation object.
class CreateComplexResizeScenario : public PlanItemClimb
{
public:
    // Visits the graphic at once.
    CreateComplexResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic,
                                POINT press);
    ~CreateComplexResizeScenario() override;

    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar) override;

protected:
    Scenario* Reach(TemplateVagtGraphic* bar) override;
    Scenario* Reach(TemplateActivityGraphic* bar) override;
    Scenario* Reach(PlanVagtGraphic* bar) override;
    Scenario* Reach(PlanActivityGraphic* bar) override;

private:
    template <class Bar> void Piece(Bar* bar);
    template <class Bar> Scenario* Item(Bar* bar);

    POINT press_;
    std::unique_ptr<ResizeScenarioBase> assignment_;
    IPlanView* view_;
    ScenarioActivated* activation_;
};
