/*
 * Moves the duties aside through a schema emptier and then marks the schema dirty; undoing brings
 * them back before the dirty state is restored.
 */
#include "commands/clearing/DutySideClearer.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class TimeT>
DutySideClearer<TimeT>::DutySideClearer(SchemaT* schema) : DirtyHandler(*schema), schema_(schema)
{
}

template <class TimeT> void DutySideClearer<TimeT>::Do()
{
    schema_.MoveOut();
    Mark();
}

template <class TimeT> void DutySideClearer<TimeT>::Undo()
{
    schema_.MoveBack();
    Restore();
}

template class DutySideClearer<Time>;
template class DutySideClearer<TimeSpan>;
