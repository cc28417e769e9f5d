#pragma once

#include "catalogues/duties/OpenDutyTemplateDialog.h"
#include "dialogs/MemberMenuCommand.h"

// The entries of the duty template list's context menu: each does what the dialog's button of
// the same name does.

class OpenDutyTemplateMenuCommand
    : public MemberMenuCommand<OpenDutyTemplateDialog, &OpenDutyTemplateDialog::OnOpen>
{
public:
    explicit OpenDutyTemplateMenuCommand(OpenDutyTemplateDialog* dialog)
        : MemberMenuCommand(dialog, 3000, "&Open")
    {
    }
};

class EditDutyTemplateMenuCommand
    : public MemberMenuCommand<OpenDutyTemplateDialog, &OpenDutyTemplateDialog::OnEdit>
{
public:
    explicit EditDutyTemplateMenuCommand(OpenDutyTemplateDialog* dialog)
        : MemberMenuCommand(dialog, 3001, "&Properties...")
    {
    }
};
