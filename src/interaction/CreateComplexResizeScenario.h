#pragma once

#include "graphics/Visitor.h"
#include "platform/win/WinTypes.h"

#include <memory>

class IPlanView;
class ResizeScenarioBase;
class Scenario;
class ScenarioActivated;

// Makes the drag of a requirement's outer edge from its assigned piece: the piece's own resize,
// found at the piece's bar, and the resize of the plan item reached by climbing from it, run side
// by side. The made scenario, if any, belongs to the caller, and with it the activation object.
class CreateComplexResizeScenario : public Visitor
{
public:
    // Visits the graphic at once.
    CreateComplexResizeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic,
                                POINT press);
    ~CreateComplexResizeScenario() override;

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
    template <class Bar> int Piece(Bar* bar);
    template <class Bar> int Item(Bar* bar);

    Scenario* result_ = nullptr;
    POINT press_;
    std::unique_ptr<ResizeScenarioBase> assignment_;
    IPlanView* view_;
    ScenarioActivated* activation_;
};
