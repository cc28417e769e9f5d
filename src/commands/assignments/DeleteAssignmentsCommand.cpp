/*
 * Looks the target up in the first schema and clears its row there with filters that accept
 * everything, so only being paired decides what goes. The freed counterparts are recorded in the
 * second map, as they belong to the other schema.
 */
#include "commands/assignments/DeleteAssignmentsCommand.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT> void DeleteAssignmentsCommand<Row, Other, TimeT>::Remove()
{
    // A target without a row removes nothing.
    if (auto* row = this->first_->FindRow(target_))
        this->ClearRow(
            *row, this->firstMap_, this->secondMap_, [](const auto&) { return true; },
            [](const auto&) { return true; });
}

template class DeleteAssignmentsCommand<Task, Resource, Time>;
template class DeleteAssignmentsCommand<Resource, Task, Time>;
template class DeleteAssignmentsCommand<Task, Resource, TimeSpan>;
template class DeleteAssignmentsCommand<Resource, Task, TimeSpan>;
