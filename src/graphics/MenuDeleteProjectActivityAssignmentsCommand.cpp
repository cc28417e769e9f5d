#include "graphics/MenuDeleteProjectActivityAssignmentsCommand.h"

#include "core/UndoRegistry.h"
#include "graphics/CreateDeleteActivityAssignmentsCommand.h"

template <class TimeT>
MenuDeleteProjectActivityAssignmentsCommand<TimeT>::MenuDeleteProjectActivityAssignmentsCommand(
    ProjectActivity<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove all assignments"), target_(target)
{
}

template <class TimeT> void MenuDeleteProjectActivityAssignmentsCommand<TimeT>::Execute()
{
    if (Command* command = CreateDeleteActivityAssignmentsCommand(target_)) DoCommand(command);
}

template class MenuDeleteProjectActivityAssignmentsCommand<Time>;
