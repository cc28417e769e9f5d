/*
 * Builds the removal of the given piece and then that of its counterpart, and leaves running and
 * undoing them to the base class. Both are constructed before either runs, so each reads its
 * requirement's period from the unchanged plan.
 */
#include "commands/assignments/DeleteAssignmentExCommand.h"

#include "commands/assignments/AssignmentDeletions.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
DeleteAssignmentExCommand<Row, Other, TimeT>::DeleteAssignmentExCommand(
    Assignment<Row, Other, TimeT>* assignment)
    : ChildListCommand(PlanKeyOf(assignment->GetPlanInstance()))
{
    AddAssignmentDeletions(children_, assignment);
}

template class DeleteAssignmentExCommand<Task, Resource, Time>;
template class DeleteAssignmentExCommand<Resource, Task, Time>;
template class DeleteAssignmentExCommand<Task, Resource, TimeSpan>;
template class DeleteAssignmentExCommand<Resource, Task, TimeSpan>;
