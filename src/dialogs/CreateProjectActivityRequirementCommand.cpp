/*
 * Chooses the command for one requirement row from the row's kind and its removed flag. The two
 * methods read that flag in opposite senses, and both return null when the activity needs no
 * change. A command made here is allocated with new and returned as a plain pointer.
 */
#include "dialogs/CreateProjectActivityRequirementCommand.h"

#include "commands/activities/CreateProjectActivityCompetenceRequirementCommand.h"
#include "commands/activities/DeleteProjectActivityCompetenceRequirementCommand.h"
#include "dialogs/PACreateCompetenceRequirementHandle.h"
#include "dialogs/PAEditCompetenceRequirementHandle.h"

template <class TimeT>
Command*
CreateProjectActivityRequirementCommand<TimeT>::VisitCreate(PACreateCompetenceRequirementHandle& handle)
{
    // A row dropped in and taken out again has nothing to create.
    if (handle.IsRemoved()) return nullptr;
    return new CreateProjectActivityCompetenceRequirementCommand<TimeT>(activity_, handle.GetAccepted());
}

template <class TimeT>
Command* CreateProjectActivityRequirementCommand<TimeT>::VisitEdit(PAEditCompetenceRequirementHandle& handle)
{
    if (!handle.IsRemoved()) return nullptr;
    return new DeleteProjectActivityCompetenceRequirementCommand<TimeT>(activity_, handle.GetRequirement());
}

// The method bodies are visible only here, so a further time type needs its own instantiation.
template class CreateProjectActivityRequirementCommand<Time>;
template class CreateProjectActivityRequirementCommand<TimeSpan>;
