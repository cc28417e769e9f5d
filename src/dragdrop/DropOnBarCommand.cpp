/*
 * Adds the split as a child, which hands over its ownership, and keeps a plain pointer to read the
 * refusal text once Do has failed.
 */
#include "dragdrop/DropOnBarCommand.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"

DropOnBarCommand::DropOnBarCommand(Project<Time>* project, Split* split)
    : ProjectCompositeCommand<Time>(project), split_(split)
{
    Add(split);
}

int DropOnBarCommand::Do()
{
    const int done = ProjectCompositeCommand<Time>::Do();
    if (!done && !split_->Refusal().empty())
        AfxMessageBox(split_->Refusal().c_str(), MB_OK | MB_ICONEXCLAMATION);
    return done;
}
