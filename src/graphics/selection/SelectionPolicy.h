#pragma once

#include "graphics/Visitor.h"

// What a press selects: the pressed graphic, or the container that stands for it: the row picture of
// a collapsed row's graphic, the requirement bar of an open assignment piece.
class SelectionPolicy : public Visitor
{
public:
    explicit SelectionPolicy(Graphic* target) : target_(target) {}

    // The pressed graphic is the target the policy was made with.
    int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic*) override { return TakeContainer(); }
    int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic*) override
    {
        return TakeContainer();
    }
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic*) override { return TakeContainer(); }
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic*) override { return TakeContainer(); }
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic) override;

    Graphic* GetTarget() const { return target_; }

private:
    int TakeContainer();
    template <class AssignmentGraphic> int TakeOpenPieceContainer(AssignmentGraphic* graphic);

    Graphic* target_;
};
