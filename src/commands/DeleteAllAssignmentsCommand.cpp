/*
 * Clears the assignments of both sides without exception: the two filters handed to ClearBothSides
 * accept everything they are asked about.
 */
#include "commands/DeleteAllAssignmentsCommand.h"

#include "core/Resource.h"
#include "core/Task.h"

template <class Task_, class Resource_, class TimeT>
void DeleteAllAssignmentsCommand<Task_, Resource_, TimeT>::Remove()
{
    this->ClearBothSides([](const auto&) { return true; }, [](const auto&) { return true; });
}

template class DeleteAllAssignmentsCommand<Task, Resource, Time>;
template class DeleteAllAssignmentsCommand<Task, Resource, TimeSpan>;
