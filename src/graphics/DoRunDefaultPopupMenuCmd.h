#pragma once

#include "graphics/Visitor.h"

class PopupMenuCommand;

// Takes the default entry of the visited graphic's kind, runs it and frees it. Of the kinds drawn
// so far the multi-selection and the constraint lines have one; bars and unavailable stretches
// have none.
class DoRunDefaultPopupMenuCmd : public Visitor
{
public:
    DoRunDefaultPopupMenuCmd() = default;

    int VisitSelectionGraphic(SelectionGraphic* graphic) override;
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic) override;

protected:
    // Runs and frees the entry; 1 when there was one.
    static int Run(PopupMenuCommand* command);
};
