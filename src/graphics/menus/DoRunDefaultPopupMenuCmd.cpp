/*
 * Finds the one command a graphic would run by default and holds it for the caller. Accept leads
 * to the method for the graphic's kind, which gets a command from the graphic or from the progress
 * factory, and Store keeps it and turns it into the visit's answer. RunDefaultPopupMenuCommand
 * goes by what TakeCommand returns, not by that answer, since an Abe's bar answers 1 without a
 * command.
 */
#include "graphics/menus/DoRunDefaultPopupMenuCmd.h"

#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/activity-edits/EditProgressMenuCommand.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/flags/PlanDecisionWarningFlagGraphic.h"
#include "graphics/flags/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProgressIndicatorGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "graphics/selection/SelectionGraphic.h"

int DoRunDefaultPopupMenuCmd::VisitSelectionGraphic(SelectionGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    // The command is only made here. Running it now could change the graphic while its own Accept
    // is still on the stack.
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanConstraintGraphic(PlanConstraintGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

// Takes ownership of the command from each visit method, so none of them has to free it or test it
// for null.
int DoRunDefaultPopupMenuCmd::Store(PopupMenuCommand* command)
{
    // reset frees a command left from an earlier visit, so a reused visitor holds only the latest
    // one; a null command leaves it empty.
    command_.reset(command);
    return command_ ? 1 : 0;
}

int DoRunDefaultPopupMenuCmd::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanProjectActivityNoteFlagGraphic(
    PlanProjectActivityNoteFlagGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}
int DoRunDefaultPopupMenuCmd::VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}
int DoRunDefaultPopupMenuCmd::VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic)
{
    // The progress markers are not asked for a command: the factory builds it from their progress,
    // as it does for their menu entry.
    return Store(NewEditProgressMenuCommand(graphic->GetProgress()));
}
int DoRunDefaultPopupMenuCmd::VisitPlanProjectActivityProgressGraphic(
    PlanProjectActivityProgressGraphic* graphic)
{
    return Store(NewEditProgressMenuCommand(graphic->GetProgress()));
}
