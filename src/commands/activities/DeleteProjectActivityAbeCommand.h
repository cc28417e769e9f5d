#pragma once

#include "commands/activities/DeleteProjectActivityCommand.h"

template <class TimeT> class ProjectActivityAbe;

// Deletes an Abe with its relative constraints; it has no plan items.
template <class TimeT> class DeleteProjectActivityAbeCommand : public DeleteProjectActivityCommand<TimeT>
{
public:
    DeleteProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe, int quiet);

private:
    Event* NewRemoveEvent() override;
    Event* NewAddEvent() override;

    ProjectActivityAbe<TimeT>* abe_;
};

extern template class DeleteProjectActivityAbeCommand<Time>;
extern template class DeleteProjectActivityAbeCommand<TimeSpan>;
