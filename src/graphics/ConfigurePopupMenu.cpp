/*
 * Fills a popup menu according to the kind of graphic visited. Most kinds know their own entries
 * and add them to the client; the progress markers get one edit entry built here from their
 * progress, and AddRemove offers a plain removal. Every method here answers 1, which tells the
 * caller that the kind has a menu and ends the search.
 */
#include "graphics/ConfigurePopupMenu.h"

#include "controls/PopupMenuClient.h"
#include "graphics/DeleteGraphicMenuCommand.h"
#include "graphics/EditProgressMenuCommand.h"
#include "graphics/PlanAbsoluteConstraintGraphic.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanConstraintGraphic.h"
#include "graphics/PlanDecisionPointGraphic.h"
#include "graphics/PlanDecisionWarningFlagGraphic.h"
#include "graphics/PlanNotDisposibleGraphic.h"
#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/PlanProjectActivityProgressGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/ProgressIndicatorGraphic.h"
#include "graphics/ProjectActivityFixedFlagGraphic.h"
#include "graphics/SelectionGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateConstraintGraphic.h"
#include "graphics/TemplateDecisionPointGraphic.h"
#include "graphics/TemplateProjectGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"

int ConfigurePopupMenu::VisitSelectionGraphic(SelectionGraphic* graphic)
{
    // The answer does not depend on what was added: 1 stands for a kind that has a menu, even if
    // the graphic put no entry into it. The client is dereferenced unchecked, so it must not be
    // null.
    graphic->AddMenuEntries(*client_);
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

int ConfigurePopupMenu::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic)
{
    // This kind has entries but no visit in DoRunDefaultPopupMenuCmd; giving it a default entry
    // takes a visit there too.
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

// Serves graphics whose menu needs a removal entry and nothing of their own. The command keeps the
// bare graphic pointer and uses it only when executed, so the graphic has to outlive the open
// menu.
int ConfigurePopupMenu::AddRemove(Graphic* graphic)
{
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
int ConfigurePopupMenu::VisitProjectActivityFixedFlagGraphic(ProjectActivityFixedFlagGraphic* graphic)
{
    graphic->AddMenuEntries(*client_);
    return 1;
}
int ConfigurePopupMenu::VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic)
{
    // The entry works on the progress object, not on the marker, which is why both progress kinds
    // can share one command factory. DoRunDefaultPopupMenuCmd uses the same factory, so the
    // default action and the menu entry stay alike.
    client_->Add(NewEditProgressMenuCommand(graphic->GetProgress()));
    return 1;
}
int ConfigurePopupMenu::VisitPlanProjectActivityProgressGraphic(PlanProjectActivityProgressGraphic* graphic)
{
    client_->Add(NewEditProgressMenuCommand(graphic->GetProgress()));
    return 1;
}
