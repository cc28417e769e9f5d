#pragma once

#include "dialogs/MemberMenuCommand.h"
#include "dialogs/TemplateRegisterButtons.h"

// The entries of the duty template list's context menu: each does what the dialog's button of
// the same name does.

class OpenDutyTemplateMenuCommand
    : public MemberMenuCommand<TemplateRegisterButtons, &TemplateRegisterButtons::OnOpen>
{
public:
    explicit OpenDutyTemplateMenuCommand(TemplateRegisterButtons* dialog)
        : MemberMenuCommand(dialog, 3000, "&Open")
    {
    }
};

class EditDutyTemplateMenuCommand
    : public MemberMenuCommand<TemplateRegisterButtons, &TemplateRegisterButtons::OnEdit>
{
public:
    explicit EditDutyTemplateMenuCommand(TemplateRegisterButtons* dialog)
        : MemberMenuCommand(dialog, 3001, "&Properties...")
    {
    }
};
