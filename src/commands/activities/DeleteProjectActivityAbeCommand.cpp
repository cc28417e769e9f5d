/*
 * Reuses the plain activity's deletion, with its undo and ownership handling, and replaces just
 * the two events it publishes.
 */
#include "commands/activities/DeleteProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"

// The 0 turns off the plan item deletes; the base still adds those for the constraints.
template <class TimeT>
DeleteProjectActivityAbeCommand<TimeT>::DeleteProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe,
                                                                        int quiet)
    : DeleteProjectActivityCommand<TimeT>(abe, quiet, 0), abe_(abe)
{
}

template <class TimeT> Event* DeleteProjectActivityAbeCommand<TimeT>::NewRemoveEvent()
{
    return ProjectActivityEvents<TimeT>::RemoveAbe(this->task_, abe_);
}

// Called by the base's Undo unless the command is quiet.
template <class TimeT> Event* DeleteProjectActivityAbeCommand<TimeT>::NewAddEvent()
{
    return ProjectActivityEvents<TimeT>::AddAbe(this->task_, abe_);
}

template class DeleteProjectActivityAbeCommand<Time>;
template class DeleteProjectActivityAbeCommand<TimeSpan>;
