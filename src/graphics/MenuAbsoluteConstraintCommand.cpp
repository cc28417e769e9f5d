/*
 * Menu entry that gives an activity its absolute constraint or, when it has one already, edits
 * that one instead. Execute settles which case applies before any dialog opens, and a new
 * constraint reaches the activity only through DoCommand.
 */
#include "graphics/MenuAbsoluteConstraintCommand.h"

#include "core/AbsoluteConstraint.h"
#include "core/ProjectActivity.h"
#include "core/UndoRegistry.h"
#include "dialogs/EditAbsoluteConstraintDialog.h"
#include "graphics/AddAbsoluteConstraintCommand.h"
#include "graphics/MenuEditAbsoluteConstraintCommand.h"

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
    // The activity is asked again once the dialog has closed, so a constraint it gained meanwhile
    // is not joined by a second. Unless both tests pass, created keeps the object and frees it.
    if (RunAbsoluteConstraintDialog(created.get()) && !target_->GetAbsoluteConstraint())
        DoCommand(new AddAbsoluteConstraintCommand<TimeT>(created.release()));
}

template class MenuAbsoluteConstraintCommand<Time>;
