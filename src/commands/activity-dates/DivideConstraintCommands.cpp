/*
 * Queues the steps that move constraints from a divided activity to its new one; nothing runs
 * here, so the caller decides when, and can undo them together.
 */
#include "commands/activity-dates/DivideConstraintCommands.h"

#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

#include <algorithm>
#include <memory>

template <class TimeT>
void AddDivideConstraintCommands(ProjectActivity<TimeT>& old, ProjectActivity<TimeT>* fresh,
                                 const DividedActivities<TimeT>& together, ChildCommands& commands)
{
    for (RelativeConstraint<TimeT>* constraint : old.IncomingRef()) {
        commands.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
        ProjectActivity<TimeT>* lhs = constraint->GetLhs();
        // An Abe's divide enters the old Abe when built and the new one in Do, so a predecessor is
        // found whether or not its own divide has run.
        if (std::find(together.begin(), together.end(), lhs) != together.end())
            commands.Add(std::make_unique<CreateConstraintCommand<TimeT>>(
                lhs, fresh, constraint->GetEarliest(), constraint->GetLatest()));
    }
    for (RelativeConstraint<TimeT>* constraint : old.OutgoingRef()) {
        // With a successor C at distances 2 to 5, old to C is deleted and fresh to C created with
        // 2 to 5, whether or not C is divided too.
        commands.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
        commands.Add(std::make_unique<CreateConstraintCommand<TimeT>>(
            fresh, constraint->GetRhs(), constraint->GetEarliest(), constraint->GetLatest()));
    }
}

template void AddDivideConstraintCommands<Time>(ProjectActivity<Time>&, ProjectActivity<Time>*,
                                                const DividedActivities<Time>&, ChildCommands&);
