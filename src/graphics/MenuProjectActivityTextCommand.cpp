/*
 * Menu entry that edits an activity's title and site in one dialog and applies both through a
 * single command.
 */
#include "graphics/MenuProjectActivityTextCommand.h"

#include "core/ProjectActivity.h"
#include "core/UndoRegistry.h"
#include "dialogs/InputDialog2.h"
#include "graphics/EditTitleCommand.h"

#include <string>

template <class TimeT>
MenuProjectActivityTextCommand<TimeT>::MenuProjectActivityTextCommand(ProjectActivity<TimeT>* target,
                                                                      int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Title..."), target_(target)
{
}

template <class TimeT> void MenuProjectActivityTextCommand<TimeT>::Execute()
{
    // The dialog works on local copies, so cancelling leaves the activity as it was. Accepting
    // issues the command even when neither text was changed.
    std::string title = target_->Title();
    std::string site = target_->Site();
    if (!RunInputDialog2("Projectactivity", "Title", "Site", title, site)) return;
    DoCommand(new EditTitleCommand<TimeT>(target_, title.c_str(), site.c_str()));
}

template class MenuProjectActivityTextCommand<Time>;
template class MenuProjectActivityTextCommand<TimeSpan>;
