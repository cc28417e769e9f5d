/*
 * Moves projects and plan items aside through two emptiers, marking the schema's dirty state after
 * the moves and restoring it after they are reversed.
 */
#include "commands/clearing/ActivitySideClearer.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class TimeT>
ActivitySideClearer<TimeT>::ActivitySideClearer(SchemaT* schema, ProjectList<TimeT>* projects)
    : DirtyHandler(*schema), schema_(schema), projects_(projects)
{
}

template <class TimeT> void ActivitySideClearer<TimeT>::Do()
{
    projects_.MoveOut();
    schema_.MoveOut();
    Mark();
}

template <class TimeT> void ActivitySideClearer<TimeT>::Undo()
{
    // The reverse of Do: plan items return before the projects.
    schema_.MoveBack();
    projects_.MoveBack();
    Restore();
}

template class ActivitySideClearer<Time>;
template class ActivitySideClearer<TimeSpan>;
