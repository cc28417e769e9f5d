/*
 * Menu entry that opens the competence requirements dialog under a caption naming the project and
 * the activity. The dialog gets only that caption, and no command is issued here.
 */
#include "graphics/MenuProjectActivityRequirementCommand.h"

#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "dialogs/ActivityRequirementsDialog.h"

#include <string>

template <class TimeT>
MenuProjectActivityRequirementCommand<TimeT>::MenuProjectActivityRequirementCommand(
    ProjectActivity<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Competence requirements..."), target_(target)
{
}

template <class TimeT> void MenuProjectActivityRequirementCommand<TimeT>::Execute()
{
    // The name is copied into the string at once, then extended: project Alpha and title Survey
    // give "Alpha - Survey competence requirements".
    std::string caption = target_->GetProject()->GetDisplayName().Chars();
    caption += " - ";
    caption += target_->Title();
    caption += " competence requirements";
    OpenActivityRequirementsDialog(caption);
}

template class MenuProjectActivityRequirementCommand<Time>;
template class MenuProjectActivityRequirementCommand<TimeSpan>;
