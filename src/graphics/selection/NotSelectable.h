/*
 * Tells by its return value whether a graphic is of a kind that a press cannot select. The
 * graphic's Accept calls the method for its kind and passes the 1 back to the caller. Kinds not
 * overridden here get the answer of the base visitor, so a new kind that must not be selectable
 * needs its own override.
 */
#pragma once

#include "graphics/Visitor.h"

// Answers 1 for the kinds a press can never select: pictures, the multi-selection, periods without
// plan or availability, texts, split markers and constraint lines.
class NotSelectable : public Visitor
{
public:
    // The parameters stay unnamed because the answer depends on the kind alone, never on the state
    // of the graphic.
    int VisitSelectionGraphic(SelectionGraphic*) override { return 1; }
    int VisitPlanViewPicture(PlanViewPicture*) override { return 1; }
    int VisitNoPlanGraphic(NoPlanGraphic*) override { return 1; }
    int VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic*) override { return 1; }
    int VisitProjectTextGraphic(ProjectTextGraphic*) override { return 1; }
    // Template and plan kinds have separate visit methods, so both need an override.
    int VisitSplitTemplateProjectActivityGraphic(SplitTemplateProjectActivityGraphic*) override { return 1; }
    int VisitSplitPlanProjectActivityGraphic(SplitPlanProjectActivityGraphic*) override { return 1; }
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic*) override { return 1; }
    int VisitPlanConstraintGraphic(PlanConstraintGraphic*) override { return 1; }
    int VisitConstraintPicture(ConstraintPicture*) override { return 1; }
    int VisitTemplateConstraintDecorator(TemplateConstraintDecorator*) override { return 1; }
    int VisitPlanConstraintDecorator(PlanConstraintDecorator*) override { return 1; }
    int VisitTemplateVagtPicture(TemplateVagtPicture*) override { return 1; }
    int VisitTemplateActivityPicture(TemplateActivityPicture*) override { return 1; }
    int VisitPlanVagtPicture(PlanVagtPicture*) override { return 1; }
    int VisitPlanActivityPicture(PlanActivityPicture*) override { return 1; }
};
