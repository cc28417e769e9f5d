/*
 * Lets the user edit an activity's notes in a dialog and stores the result through an
 * undo-registry command.
 */
#include "graphics/EditActivityNotes.h"

#include "core/ActivityDisplayName.h"
#include "core/ProjectActivity.h"
#include "core/UndoRegistry.h"
#include "dialogs/ProjectActivityNoteDialog.h"
#include "graphics/EditNotesCommand.h"

SimpleString NotesCaption(const ProjectActivity<Time>& activity)
{
    return ActivityDisplayName(activity);
}

void EditActivityNotes(ProjectActivity<Time>* activity)
{
    // The dialog works on this local string, so cancelling leaves the activity's notes as they
    // were.
    SimpleString text = activity->NotesRef().GetText();
    // The temporary caption lives until the whole condition is evaluated, so its characters stay
    // valid while the dialog runs.
    if (!RunNotesDialog(text, NotesCaption(*activity).Chars())) return;
    DoCommand(new EditNotesCommand<Time>(activity, text.Chars()));
}
