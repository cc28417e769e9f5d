/*
 * Fills the popup menu of a selection in an activity view and supplies its default command.
 */
#include "views/ActivityPlanViewSelectionBehaviour.h"

#include "controls/PopupMenuClient.h"
#include "graphics/CancelMenuCommand.h"
#include "graphics/ClearSelectionCommand.h"
#include "graphics/MenuDeleteAssignmentsCommand.h"

void ActivityPlanViewSelectionBehaviour::FillMenu(PopupMenuClient& menu, IPlanView* view,
                                                  const RECT& selection)
{
    menu.Add(new ClearSelectionCommand(view, 0));
    menu.Add(new MenuDeleteAssignmentsCommand(view, selection, 1));
    menu.Add(new CancelMenuCommand(2));
}

PopupMenuCommand* ActivityPlanViewSelectionBehaviour::DefaultCommand(IPlanView* view)
{
    // A new command with the same arguments as the menu's first entry, so the default does what
    // that entry does.
    return new ClearSelectionCommand(view, 0);
}
