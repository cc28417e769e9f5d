/*
 * Frees an activity's assignments through one command, built when the entry runs.
 */
#include "graphics/menus/MenuDeleteProjectActivityAssignmentsCommand.h"

#include "commands/assignments/NewDeleteListOfAssignmentsCommand.h"
#include "core/framework/UndoRegistry.h"

template <class TimeT>
MenuDeleteProjectActivityAssignmentsCommand<TimeT>::MenuDeleteProjectActivityAssignmentsCommand(
    ProjectActivity<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove all assignments"), target_(target)
{
}

template <class TimeT> void MenuDeleteProjectActivityAssignmentsCommand<TimeT>::Execute()
{
    // The factory may give null, and then DoCommand is not called.
    if (Command* command = NewDeleteListOfAssignmentsCommand(target_)) DoCommand(command);
}

// Only the Time form is built, so using this class with TimeSpan would not link.
template class MenuDeleteProjectActivityAssignmentsCommand<Time>;
