/*
 * Deletes a plan or template activity through DoCommand, with the time type choosing the factory.
 */
#include "graphics/menus/MenuDeleteProjectActivityCommand.h"

#include "commands/activities/CreateDeleteActivityCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/ProjectActivity.h"

#include <memory>
#include <type_traits>

template <class TimeT>
MenuDeleteProjectActivityCommand<TimeT>::MenuDeleteProjectActivityCommand(ProjectActivity<TimeT>* target,
                                                                          int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Delete activity"), target_(target)
{
}

template <class TimeT> void MenuDeleteProjectActivityCommand<TimeT>::Execute()
{
    std::unique_ptr<Command> command;
    // The choice is made at compile time, so the branch not taken need not accept this form's
    // pointer type.
    if constexpr (std::is_same_v<TimeT, Time>)
        command = CreateDeleteActivityCommand(target_, 0);
    else
        command = CreateDeleteTemplateActivityCommand(target_, 0);
    // DoCommand takes over a raw pointer; without release the command would also be freed when
    // this method returns.
    if (command) DoCommand(command.release());
}

template class MenuDeleteProjectActivityCommand<Time>;
template class MenuDeleteProjectActivityCommand<TimeSpan>;
