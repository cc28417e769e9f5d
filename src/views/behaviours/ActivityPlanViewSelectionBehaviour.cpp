/*
 * Fills the popup menu of a selection in an activity view and supplies clearing the selection as
 * the default command.
 */
#include "views/behaviours/ActivityPlanViewSelectionBehaviour.h"

#include "controls/PopupMenuClient.h"
#include "graphics/menus/CancelMenuCommand.h"
#include "graphics/menus/MenuDeleteAssignmentsCommand.h"
#include "graphics/selection/ClearSelectionCommand.h"
#include "views/menus/MenuMarkUnavailableCommand.h"

void ActivityPlanViewSelectionBehaviour::FillMenu(PopupMenuClient& menu, IPlanView* view,
                                                  const RECT& selection)
{
    // Numbers the entries without a gap whether or not the optional one is added: with planRows_
    // set, the cancel entry gets position 3 after 0, 1 and 2; without it, cancel moves up to 2.
    int position = 0;
    menu.Add(new ClearSelectionCommand(view, position++));
    menu.Add(new MenuDeleteAssignmentsCommand(view, selection, position++));
    // Only a plan keeps unavailable stretches of its tasks; a template has none.
    if (planRows_) menu.Add(new MenuMarkUnavailableCommand(view, selection, position++));
    menu.Add(new CancelMenuCommand(position));
}

PopupMenuCommand* ActivityPlanViewSelectionBehaviour::DefaultCommand(IPlanView* view)
{
    return new ClearSelectionCommand(view, 0);
}
