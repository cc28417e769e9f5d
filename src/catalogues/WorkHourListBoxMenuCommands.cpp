/*
 * Forwards the two menu commands to the list box and enables Paste by its copy buffer.
 */
#include "catalogues/WorkHourListBoxMenuCommands.h"

#include "catalogues/WorkHourListBox.h"

void CopyWorkHourProfileMenuCommand::Execute()
{
    list_->Copy();
}

void PasteWorkHourProfileMenuCommand::Execute()
{
    list_->Paste();
}

int PasteWorkHourProfileMenuCommand::IsEnabled()
{
    return list_->GetCopyBuffer() != nullptr;
}
