/*
 * Remembers the distances, runs the dialog that fits the time type and, after OK, passes the old
 * pair to an undoable command.
 */
#include "graphics/constraints/MenuEditConstraintCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/constraints/EditConstraintDialog.h"
#include "graphics/constraints/EditRelativeConstraintCommand.h"

#include <type_traits>

template <class TimeT>
MenuEditConstraintCommand<TimeT>::MenuEditConstraintCommand(RelativeConstraint<TimeT>* constraint,
                                                            int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Edit constraint..."), constraint_(constraint)
{
}

// The dialog writes the new values into the constraint; the command reads them from there.
template <class TimeT> void MenuEditConstraintCommand<TimeT>::Execute()
{
    // Copied before the dialog runs, because OK overwrites both in the constraint: when 6 and 3
    // become 4 and 2, only these copies still hold the 6 and 3 for undo.
    const int earliest = constraint_->EarliestRef();
    const int latest = constraint_->LatestRef();
    int ok = 0;
    if constexpr (std::is_same_v<TimeT, Time>)
        ok = RunPlanConstraintDialog(constraint_);
    else
        ok = RunTemplateConstraintDialog(constraint_);
    // After Cancel the constraint is unchanged, so no undo step is recorded.
    if (!ok) return;
    DoCommand(new EditRelativeConstraintCommand<TimeT>(constraint_, earliest, latest));
}

template class MenuEditConstraintCommand<Time>;
template class MenuEditConstraintCommand<TimeSpan>;
