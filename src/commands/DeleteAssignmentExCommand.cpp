/*
 * Collects the deletions for one assignment when constructed and runs them later as a single step,
 * so building the command alone deletes nothing.
 */
#include "commands/DeleteAssignmentExCommand.h"

#include "commands/AssignmentDeletions.h"
#include "core/Resource.h"
#include "core/Task.h"

template <class Row, class Other, class TimeT>
DeleteAssignmentExCommand<Row, Other, TimeT>::DeleteAssignmentExCommand(
    Assignment<Row, Other, TimeT>* assignment)
    : Command(PlanKeyOf(assignment->GetPlanInstance()))
{
    // The helper fills children_ with the deletions, which Do, Undo and Redo then handle together.
    AddAssignmentDeletions(children_, assignment);
}

template <class Row, class Other, class TimeT> int DeleteAssignmentExCommand<Row, Other, TimeT>::Do()
{
    children_.DoAll();
    return 1;
}

template class DeleteAssignmentExCommand<Task, Resource, Time>;
template class DeleteAssignmentExCommand<Resource, Task, Time>;
template class DeleteAssignmentExCommand<Task, Resource, TimeSpan>;
template class DeleteAssignmentExCommand<Resource, Task, TimeSpan>;
