/*
 * Fills one popup menu client by double dispatch: the graphic's Accept calls the method for its
 * kind. Graphics that know their own entries add them through AddMenuEntries, the bars that arrive
 * at AddRemove get a single delete entry, and the two progress markers get an entry built on their
 * progress. Each method here answers 1, and ShowGraphicPopupMenu shows the menu only on a nonzero
 * answer, so a method that added entries but answered 0 would have them freed unseen.
 */
#include "graphics/menus/ConfigurePopupMenu.h"

#include "controls/PopupMenuClient.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/activity-edits/EditProgressMenuCommand.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/flags/PlanDecisionWarningFlagGraphic.h"
#include "graphics/flags/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/flags/ProjectActivityFixedFlagGraphic.h"
#include "graphics/menus/DeleteGraphicMenuCommand.h"
#include "graphics/pictures/PlanNotDisposibleGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProgressIndicatorGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "graphics/selection/SelectionGraphic.h"

int ConfigurePopupMenu::VisitSelectionGraphic(SelectionGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    // The answer is fixed: it says the kind is handled, not how many entries the selection added.
    return 1;
}

int ConfigurePopupMenu::VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

// An Abe's bar has a menu here, although DoRunDefaultPopupMenuCmd gives it no default entry.
int ConfigurePopupMenu::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

// The shared end of VisitPieceBar and VisitItemBar, which first reduce their bar to a plain
// Graphic, so one command class serves all those bars.
int ConfigurePopupMenu::AddRemove(Graphic* graphic)
{
    // The command keeps the bare graphic pointer and uses it only when the entry runs, so the
    // graphic must live until the menu is done with.
    client_->Add(new DeleteGraphicMenuCommand(graphic));
    return 1;
}

int ConfigurePopupMenu::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}

int ConfigurePopupMenu::VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}
int ConfigurePopupMenu::VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}
// This flag has a menu only: DoRunDefaultPopupMenuCmd does not override its visit.
int ConfigurePopupMenu::VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}
int ConfigurePopupMenu::VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic)
{
    // The entry is made from the marker's progress, by the same factory DoRunDefaultPopupMenuCmd
    // uses, so the menu entry and the default action stay alike.
    client_->Add(NewEditProgressMenuCommand(graphic->GetProgress()));
    return 1;
}
int ConfigurePopupMenu::VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic)
{
    client_->Add(NewEditProgressMenuCommand(graphic->GetProgress()));
    return 1;
}
