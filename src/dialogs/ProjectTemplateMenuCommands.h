#pragma once

#include "dialogs/MemberMenuCommand.h"
#include "dialogs/TemplateRegisterButtons.h"

// The entries of the template list's context menu: each does what the dialog's button of the
// same name does.

class OpenProjectTemplateMenuCommand
    : public MemberMenuCommand<TemplateRegisterButtons, &TemplateRegisterButtons::OnOpen>
{
public:
    explicit OpenProjectTemplateMenuCommand(TemplateRegisterButtons* dialog)
        : MemberMenuCommand(dialog, 3000, "&Open")
    {
    }
};

class EditProjectTemplateMenuCommand
    : public MemberMenuCommand<TemplateRegisterButtons, &TemplateRegisterButtons::OnEdit>
{
public:
    explicit EditProjectTemplateMenuCommand(TemplateRegisterButtons* dialog)
        : MemberMenuCommand(dialog, 3001, "&Properties...")
    {
    }
};
