/*
 * Passes the text, by reference, and the caption to the dialog's Run.
 */
#include "dialogs/ProjectActivityNoteDialog.h"

int RunProjectActivityNoteDialog(std::string& text, const std::string& caption)
{
    return ProjectActivityNoteDialog::Run(text, caption);
}
