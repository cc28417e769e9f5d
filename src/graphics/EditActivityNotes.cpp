#include "graphics/EditActivityNotes.h"

#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/UndoRegistry.h"
#include "dialogs/ProjectActivityNoteDialog.h"
#include "graphics/EditNotesCommand.h"

#include <string>

SimpleString NotesCaption(const ProjectActivity<Time>& activity)
{
    SimpleString caption = activity.GetProject()->GetDisplayName();
    if (activity.Title()[0] != '\0') caption.Append(".").Append(activity.Title());
    return caption;
}

void EditActivityNotes(ProjectActivity<Time>* activity)
{
    std::string text = activity->NotesRef().GetText().Chars();
    if (!RunProjectActivityNoteDialog(text, NotesCaption(*activity).Chars())) return;
    DoCommand(new EditNotesCommand<Time>(activity, text.c_str()));
}
