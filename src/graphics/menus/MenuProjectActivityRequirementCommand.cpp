/*
 * Opens the requirements dialog for a plan or template activity, together with a new drop target.
 */
#include "graphics/menus/MenuProjectActivityRequirementCommand.h"

#include "core/projects/ProjectActivity.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"

#include <memory>

template <class TimeT>
MenuProjectActivityRequirementCommand<TimeT>::MenuProjectActivityRequirementCommand(
    ProjectActivity<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Competence requirements..."), target_(target)
{
}

template <class TimeT> void MenuProjectActivityRequirementCommand<TimeT>::Execute()
{
    // Ownership of the drop target moves into the call: the dialog is modeless and can outlast
    // Execute, where a local object would be destroyed on return.
    OpenRequirementsDialog(target_, std::make_unique<ProjectActivityCompetenceListBoxDropTarget>());
}

template class MenuProjectActivityRequirementCommand<Time>;
template class MenuProjectActivityRequirementCommand<TimeSpan>;
