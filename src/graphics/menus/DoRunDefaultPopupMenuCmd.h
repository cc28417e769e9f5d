#pragma once

#include "controls/PopupMenuCommand.h"
#include "graphics/Visitor.h"

#include <memory>

// Takes the default entry of the visited graphic's kind, for the caller to run once the visit is
// over: the multi-selection, the constraint lines and the project-activity bars have one; an Abe's
// bar, the other bars and unavailable stretches have none.
class DoRunDefaultPopupMenuCmd : public Visitor
{
public:
    DoRunDefaultPopupMenuCmd() = default;

    // The entry the visit produced; null when there was none. The caller owns it.
    std::unique_ptr<PopupMenuCommand> TakeCommand() { return std::move(command_); }

    int VisitSelectionGraphic(SelectionGraphic* graphic) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    // Handled, with no entry.
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic*) override { return 1; }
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
    // Keeps the entry; 1 when there was one.
    int Store(PopupMenuCommand* command);

private:
    std::unique_ptr<PopupMenuCommand> command_;
};
