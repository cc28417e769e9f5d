/*
 * Fills the selection menu of the duty plan view and makes the command that clears a selection.
 */
#include "views/DutyPlanViewSelectionBehaviour.h"

#include "controls/PopupMenuClient.h"
#include "graphics/CancelMenuCommand.h"
#include "graphics/ClearSelectionCommand.h"
#include "graphics/MenuDeleteAssignmentsCommand.h"
#include "views/MenuDeleteDutiesCommand.h"

void DutyPlanViewSelectionBehaviour::AddSelectionMenuCommands(PopupMenuClient& menu, IPlanView* view,
                                                              const RECT& selection)
{
    // The last argument numbers the entries from 0 to 3. MenuDeleteDutiesCommand adds it to a base
    // for its command id, so the entries must keep different numbers.
    menu.Add(new ClearSelectionCommand(view, 0));
    menu.Add(new MenuDeleteDutiesCommand(view, selection, 1));
    menu.Add(new MenuDeleteAssignmentsCommand(view, selection, 2));
    menu.Add(new CancelMenuCommand(3));
}

PopupMenuCommand* DutyPlanViewSelectionBehaviour::CreateClearSelectionCommand(IPlanView* view)
{
    return new ClearSelectionCommand(view, 0);
}
