/*
 * Menu entry that deletes an activity through a command built by a visitor. Execute lets the
 * activity accept the visitor, then takes whatever command that produced and passes it to
 * DoCommand.
 */
#include "graphics/MenuDeleteProjectActivityCommand.h"

#include "commands/DoCreateDeleteProjectActivityCommand.h"
#include "core/ProjectActivity.h"
#include "core/UndoRegistry.h"

template <class TimeT>
MenuDeleteProjectActivityCommand<TimeT>::MenuDeleteProjectActivityCommand(ProjectActivity<TimeT>* target,
                                                                          int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Delete activity"), target_(target)
{
}

template <class TimeT> void MenuDeleteProjectActivityCommand<TimeT>::Execute()
{
    DoCreateDeleteProjectActivityCommand<TimeT> create(target_, 0);
    target_->Accept(create);
    // The command can be taken only after Accept has run; when the visit made none, nothing is
    // done.
    if (auto command = create.TakeCommand()) DoCommand(command.release());
}

template class MenuDeleteProjectActivityCommand<Time>;
template class MenuDeleteProjectActivityCommand<TimeSpan>;
