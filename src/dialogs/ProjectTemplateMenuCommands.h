#pragma once

#include "dialogs/MemberMenuCommand.h"
#include "dialogs/OpenProjectTemplateDialog.h"

// The entries of the template list's context menu: each does what the dialog's button of the
// same name does.

class OpenProjectTemplateMenuCommand
    : public MemberMenuCommand<OpenProjectTemplateDialog, &OpenProjectTemplateDialog::OnOpen>
{
public:
    explicit OpenProjectTemplateMenuCommand(OpenProjectTemplateDialog* dialog)
        : MemberMenuCommand(dialog, 3000, "&Open")
    {
    }
};

class EditProjectTemplateMenuCommand
    : public MemberMenuCommand<OpenProjectTemplateDialog, &OpenProjectTemplateDialog::OnEdit>
{
public:
    explicit EditProjectTemplateMenuCommand(OpenProjectTemplateDialog* dialog)
        : MemberMenuCommand(dialog, 3001, "&Properties...")
    {
    }
};
