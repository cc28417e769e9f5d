/*
 * Edits an activity's notes on a local copy, so that Cancel leaves the activity untouched and only
 * the command writes to it.
 */
#include "graphics/activity-edits/EditActivityNotes.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/ActivityDisplayName.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/activity-edits/EditNotesCommand.h"
#include "graphics/activity-edits/ProjectActivityNoteDialog.h"

SimpleString NotesCaption(const ProjectActivity<Time>& activity)
{
    return ActivityDisplayName(activity);
}

void EditActivityNotes(ProjectActivity<Time>* activity)
{
    SimpleString text = activity->NotesRef().GetText();
    // The caption's temporary string lives until the call returns, so the pointer from Chars stays
    // valid while the dialog runs.
    if (!RunNotesDialog(text, NotesCaption(*activity).Chars())) return;
    DoCommand(new EditNotesCommand<Time>(activity, text.Chars()));
}
