/*
 * Builds the context menu of a project activity bar and the command that stands as its default.
 * The commands act on the activity, except the two for decision points, which are given the bar
 * itself. Entries and separators share one running sequence of numbers, with 3000 added for
 * separators, so an entry that is left out leaves a gap and the later numbers stay as they are.
 */
#include "graphics/PlanProjectGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/ProjectActivity.h"
#include "graphics/MenuAbsoluteConstraintCommand.h"
#include "graphics/MenuCreateDecisionPointCommand.h"
#include "graphics/MenuDeleteProjectActivityAssignmentCommand.h"
#include "graphics/MenuDeleteProjectActivityAssignmentsCommand.h"
#include "graphics/MenuDeleteProjectActivityCommand.h"
#include "graphics/MenuEditProgressCommand.h"
#include "graphics/MenuPlanMaterialCommand.h"
#include "graphics/MenuProjectActivityFixedCommand.h"
#include "graphics/MenuProjectActivityNoteCommand.h"
#include "graphics/MenuProjectActivityOverTimeCommand.h"
#include "graphics/MenuProjectActivityRequirementCommand.h"
#include "graphics/MenuProjectActivityTextCommand.h"
#include "graphics/MenuShowAssignmentsCommand.h"
#include "graphics/MenuSplitProjectActivityCommand.h"
#include "graphics/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/ObjectExtensionKinds.h"

#include <new>

void PlanProjectGraphic::AddMenuEntries(PopupMenuClient& client)
{
    ProjectActivity<Time>* activity = GetActivity();
    client.Add(new MenuShowAssignmentsCommand(activity, 0));
    // 3000 plus 1: the separator takes the place between entries 0 and 2.
    client.AddSeparator(3001);
    client.Add(new MenuProjectActivityTextCommand<Time>(activity, 2));
    client.Add(new MenuProjectActivityRequirementCommand<Time>(activity, 3));
    client.AddSeparator(3004);
    client.Add(new MenuDeleteProjectActivityAssignmentCommand(activity, 5));
    client.Add(new MenuDeleteProjectActivityAssignmentsCommand<Time>(activity, 6));
    client.AddSeparator(3007);
    client.Add(new MenuEditProgressCommand(activity, 8));
    client.Add(new MenuProjectActivityOverTimeCommand<Time>(activity, 9));
    client.AddSeparator(3010);
    client.Add(new MenuAbsoluteConstraintCommand<Time>(activity, 11));
    client.Add(new MenuProjectActivityFixedCommand<Time>(activity, 12));
    client.Add(new MenuProjectActivityNoteCommand<Time>(activity, 13));
    client.AddSeparator(3014);
    client.Add(new MenuToggleShowDecisionPointsCommand<Time>(this, 15));
    client.Add(new MenuCreateDecisionPointCommand<Time>(this, 16));
    client.AddSeparator(3017);
    // An activity of one day cannot be split further. With Days() at 1 the number 18 goes unused
    // and delete still gets 19; from 2 days on both entries are there.
    if (activity->GetDayRange().Days() > 1)
        client.Add(new MenuSplitProjectActivityCommand<Time>(activity, 18));
    client.Add(new MenuDeleteProjectActivityCommand<Time>(activity, 19));
    // The result is both the test and the kind passed to the command; zero leaves out the
    // separator as well, so the menu does not end in one.
    if (const int kind = IsObjectExtensionLoaded(PlanMaterialExtensionKind)) {
        client.AddSeparator(3020);
        client.Add(new MenuPlanMaterialCommand(kind, activity, 21));
    }
}

PopupMenuCommand* PlanProjectGraphic::CreateDefaultMenuCommand()
{
    // The same command and number as the first entry of the menu, on an object of its own. Here a
    // failed allocation gives null, whereas the plain new in AddMenuEntries throws.
    return new (std::nothrow) MenuShowAssignmentsCommand(GetActivity(), 0);
}

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* object)
{
    return new (std::nothrow) PlanProjectGraphic(object);
}
