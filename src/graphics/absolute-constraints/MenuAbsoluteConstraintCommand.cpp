/*
 * Opens the constraint dialog for an activity and makes the outcome one undoable command. An
 * activity that already has a constraint goes through the edit entry's own path; otherwise a
 * default constraint is built, shown in the dialog and given to an add command on OK.
 */
#include "graphics/absolute-constraints/MenuAbsoluteConstraintCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/absolute-constraints/AddAbsoluteConstraintCommand.h"
#include "graphics/absolute-constraints/EditAbsoluteConstraintDialog.h"
#include "graphics/absolute-constraints/MenuEditAbsoluteConstraintCommand.h"

template <class TimeT>
MenuAbsoluteConstraintCommand<TimeT>::MenuAbsoluteConstraintCommand(ProjectActivity<TimeT>* target,
                                                                    int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Add absolute constraint..."), target_(target)
{
}

template <class TimeT> void MenuAbsoluteConstraintCommand<TimeT>::Execute()
{
    if (AbsoluteConstraint<TimeT>* existing = target_->GetAbsoluteConstraint()) {
        // The marker's own edit, so that it can be undone and the marker follows it.
        MenuEditAbsoluteConstraintCommand::Edit(existing);
        return;
    }
    auto created = AbsoluteConstraint<TimeT>::AbsoluteConstraintDefault(target_);
    // Looks again for a constraint, since the activity may have got one while the dialog ran. In
    // that case, or after Cancel, created still owns the object and destroys it; release passes it
    // to the command.
    if (RunAbsoluteConstraintDialog(created.get()) && !target_->GetAbsoluteConstraint())
        DoCommand(new AddAbsoluteConstraintCommand<TimeT>(created.release()));
}

template class MenuAbsoluteConstraintCommand<Time>;
