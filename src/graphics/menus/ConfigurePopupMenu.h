#pragma once

#include "graphics/bars/BarKindVisitor.h"

class Graphic;
class PopupMenuClient;

// Fills a context menu with the entries of the visited graphic's kind; a kind it does not visit
// has no menu (answer 0).
class ConfigurePopupMenu : public BarKindVisitor
{
public:
    explicit ConfigurePopupMenu(PopupMenuClient* client) : client_(client) {}

    int VisitSelectionGraphic(SelectionGraphic* graphic) override;
    int VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    // An empty menu: the click does nothing else.
    int VisitAssignOvertimeGraphic(AssignOvertimeGraphic*) override { return 1; }
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic) override;
    int VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic) override;

    // The decision-point markers: edit and remove.
    int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* graphic) override;
    int VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* graphic) override;

    // The absolute-constraint marker: edit and remove.
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic) override;

    // The flags with a menu, and the two progress markers with "Progress...".
    int VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* graphic) override;
    int VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic) override;
    int VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic* graphic) override;
    int VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic) override;
    int VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic) override;

private:
    // The item, duty and piece bars offer "Remove" alone.
    int VisitPieceBar(PieceBar bar) override { return AddRemove(GraphicOf(bar)); }
    int VisitItemBar(ItemBar bar) override { return AddRemove(GraphicOf(bar)); }
    int AddRemove(Graphic* graphic);

    PopupMenuClient* client_; // not owned
};
