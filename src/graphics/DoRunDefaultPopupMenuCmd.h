#pragma once

#include "graphics/Visitor.h"

class PopupMenuCommand;

// Takes the default entry of the visited graphic's kind, runs it and frees it: the multi-selection,
// the constraint lines and the project-activity bars have one; the other bars and unavailable
// stretches have none.
class DoRunDefaultPopupMenuCmd : public Visitor
{
public:
    DoRunDefaultPopupMenuCmd() = default;

    int VisitSelectionGraphic(SelectionGraphic* graphic) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    // A decision-point marker opens its edit dialog.
    int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* graphic) override;
    int VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* graphic) override;

    // The absolute-constraint marker edits its constraint.
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic) override;

    // The note and decision flags and the progress markers; the fixed flag has no default.
    int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* graphic) override;
    int VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic) override;
    int VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic) override;
    int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic) override;

protected:
    // Runs and frees the entry; 1 when there was one.
    static int Run(PopupMenuCommand* command);
};
