/*
 * Runs the removal over both sides with a test on the automatic mark, so a pair goes when either
 * of its halves carries it. Open pieces never reach the test.
 */
#include "commands/assignments/DeleteAutoAssignmentsCommand.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Task_, class Resource_, class TimeT>
void DeleteAutoAssignmentsCommand<Task_, Resource_, TimeT>::Remove()
{
    this->ClearBothSides([](const auto&) { return true; },
                         [](const auto& piece) { return piece.IsAutomatic() != 0; });
}

template class DeleteAutoAssignmentsCommand<Task, Resource, Time>;
template class DeleteAutoAssignmentsCommand<Task, Resource, TimeSpan>;
