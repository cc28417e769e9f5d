/*
 * Menu entry that clears an activity's assignments in one step, by having a single command built
 * for the whole list and passing it to DoCommand.
 */
#include "graphics/MenuDeleteProjectActivityAssignmentsCommand.h"

#include "commands/NewDeleteListOfAssignmentsCommand.h"
#include "core/UndoRegistry.h"

template <class TimeT>
MenuDeleteProjectActivityAssignmentsCommand<TimeT>::MenuDeleteProjectActivityAssignmentsCommand(
    ProjectActivity<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove all assignments"), target_(target)
{
}

template <class TimeT> void MenuDeleteProjectActivityAssignmentsCommand<TimeT>::Execute()
{
    // The builder may answer null, and then DoCommand is not called at all.
    if (Command* command = NewDeleteListOfAssignmentsCommand(target_)) DoCommand(command);
}

template class MenuDeleteProjectActivityAssignmentsCommand<Time>;
