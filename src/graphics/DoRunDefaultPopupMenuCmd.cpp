/*
 * Finds the default menu command for the visited graphic. Most kinds create their own, the
 * progress markers get the edit-progress command, and all of them hand the result to Store. Store
 * keeps the command in command_ and turns it into the visit's answer, so a visit itself does not
 * execute anything.
 */
#include "graphics/DoRunDefaultPopupMenuCmd.h"

#include "graphics/EditProgressMenuCommand.h"
#include "graphics/PlanAbsoluteConstraintGraphic.h"
#include "graphics/PlanConstraintGraphic.h"
#include "graphics/PlanDecisionPointGraphic.h"
#include "graphics/PlanDecisionWarningFlagGraphic.h"
#include "graphics/PlanProjectActivityNoteFlagGraphic.h"
#include "graphics/PlanProjectActivityProgressGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/ProgressIndicatorGraphic.h"
#include "graphics/SelectionGraphic.h"
#include "graphics/TemplateConstraintGraphic.h"
#include "graphics/TemplateDecisionPointGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

int DoRunDefaultPopupMenuCmd::VisitSelectionGraphic(SelectionGraphic* graphic)
{
    // The selection may have no default command; the null then passes through Store and the visit
    // answers 0, as if the kind had not been visited.
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}

int DoRunDefaultPopupMenuCmd::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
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

// Takes ownership of the command, which may be null. A new command gives 1 and ends the search;
// null gives 0 and leaves command_ empty.
int DoRunDefaultPopupMenuCmd::Store(PopupMenuCommand* command)
{
    // A command kept from an earlier visit is freed here, so the last visit decides what is held.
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
// A graphic kind added here should get its entries in ConfigurePopupMenu as well, so that the
// default action can also be found in the menu.
int DoRunDefaultPopupMenuCmd::VisitPlanDecisionWarningFlagGraphic(PlanDecisionWarningFlagGraphic* graphic)
{
    return Store(graphic->CreateDefaultMenuCommand());
}
int DoRunDefaultPopupMenuCmd::VisitProgressIndicatorGraphic(ProgressIndicatorGraphic* graphic)
{
    // The marker has no default command of its own, so it is made from the progress it shows, just
    // as for the menu.
    return Store(NewEditProgressMenuCommand(graphic->GetProgress()));
}
int DoRunDefaultPopupMenuCmd::VisitPlanProjectActivityProgressGraphic(
    PlanProjectActivityProgressGraphic* graphic)
{
    return Store(NewEditProgressMenuCommand(graphic->GetProgress()));
}
