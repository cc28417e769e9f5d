#include "commands/assignments/DeleteAllAssignmentsCommand.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Task_, class Resource_, class TimeT>
void DeleteAllAssignmentsCommand<Task_, Resource_, TimeT>::Remove()
{
    // Every requirement ends with one open piece over its item's period, even one whose own
    // pieces had come to cover less.
    this->ClearBothSides([](const auto&) { return true; }, [](const auto&) { return true; },
                         Base::Refill::ItemPeriod);
}

template class DeleteAllAssignmentsCommand<Task, Resource, Time>;
template class DeleteAllAssignmentsCommand<Task, Resource, TimeSpan>;
