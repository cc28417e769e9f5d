/*
 * Fills the menu of a duty selection with newly made commands, their last argument counting up
 * from 0 in the order they are added.
 */
#include "views/behaviours/DutyPlanViewSelectionBehaviour.h"

#include "controls/PopupMenuClient.h"
#include "graphics/menus/CancelMenuCommand.h"
#include "graphics/menus/MenuDeleteAssignmentsCommand.h"
#include "graphics/selection/ClearSelectionCommand.h"
#include "views/menus/MenuDeletePlanItemCommand.h"

void DutyPlanViewSelectionBehaviour::FillMenu(PopupMenuClient& menu, IPlanView* view, const RECT& selection)
{
    menu.Add(new ClearSelectionCommand(view, 0));
    menu.Add(new MenuDeletePlanItemCommand(view, selection, 1));
    menu.Add(new MenuDeleteAssignmentsCommand(view, selection, 2));
    menu.Add(new CancelMenuCommand(3));
}

// A separate object from the clearing command that FillMenu adds, though made with the same
// arguments.
PopupMenuCommand* DutyPlanViewSelectionBehaviour::DefaultCommand(IPlanView* view)
{
    return new ClearSelectionCommand(view, 0);
}
