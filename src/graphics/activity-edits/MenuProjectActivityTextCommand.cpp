/*
 * Asks for a title and a site, starting from the present ones, and turns the answer into one
 * undoable edit.
 */
#include "graphics/activity-edits/MenuProjectActivityTextCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/ProjectActivity.h"
#include "dialogs/InputDialog2.h"
#include "graphics/activity-edits/EditTitleCommand.h"

template <class TimeT>
MenuProjectActivityTextCommand<TimeT>::MenuProjectActivityTextCommand(ProjectActivity<TimeT>* target,
                                                                      int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Title..."), target_(target)
{
}

template <class TimeT> void MenuProjectActivityTextCommand<TimeT>::Execute()
{
    // The dialog works on these local strings, so the activity itself changes only through the
    // command.
    SimpleString title(target_->Title());
    SimpleString site(target_->Site());
    // A refused dialog ends here, before any command exists, so there is nothing to undo.
    if (!PromptTwoTexts("Projectactivity", "Title", "Site", title, site)) return;
    DoCommand(new EditTitleCommand<TimeT>(target_, title.Chars(), site.Chars()));
}

template class MenuProjectActivityTextCommand<Time>;
template class MenuProjectActivityTextCommand<TimeSpan>;
