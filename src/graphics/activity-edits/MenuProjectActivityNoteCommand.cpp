/*
 * Forwards the menu choice to EditActivityNotes with the stored target.
 */
#include "graphics/activity-edits/MenuProjectActivityNoteCommand.h"

#include "graphics/activity-edits/EditActivityNotes.h"

template <class TimeT>
MenuProjectActivityNoteCommand<TimeT>::MenuProjectActivityNoteCommand(ProjectActivity<TimeT>* target,
                                                                      int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Notes..."), target_(target)
{
}

template <class TimeT> void MenuProjectActivityNoteCommand<TimeT>::Execute()
{
    EditActivityNotes(target_);
}

// The member bodies are visible only here, so another time type needs its own line here and an
// extern one in the header.
template class MenuProjectActivityNoteCommand<Time>;
