/*
 * Wraps the deletion in a new command for DoCommand, which makes it undoable; nothing is asked
 * first.
 */
#include "graphics/constraints/MenuDeleteConstraintCommand.h"

#include "commands/projects/DeleteConstraintCommand.h"
#include "core/framework/UndoRegistry.h"

// The position sets the menu id, 3001 for position 1, so entries in one menu need different
// positions.
template <class TimeT>
MenuDeleteConstraintCommand<TimeT>::MenuDeleteConstraintCommand(RelativeConstraint<TimeT>* constraint,
                                                                int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove constraint"), constraint_(constraint)
{
}

template <class TimeT> void MenuDeleteConstraintCommand<TimeT>::Execute()
{
    DoCommand(new DeleteConstraintCommand<TimeT>(constraint_));
}

template class MenuDeleteConstraintCommand<Time>;
template class MenuDeleteConstraintCommand<TimeSpan>;
