#pragma once

#include "controls/PopupMenuCommand.h"

class OpenDutyTemplateDialog;

// The entries of the duty template list's context menu: each does what the dialog's button of
// the same name does.

class OpenDutyTemplateMenuCommand : public PopupMenuCommand
{
public:
    explicit OpenDutyTemplateMenuCommand(OpenDutyTemplateDialog* dialog)
        : PopupMenuCommand(3000, "&Open"), dialog_(dialog)
    {
    }
    void Execute() override;

private:
    OpenDutyTemplateDialog* dialog_;
};

class EditDutyTemplateMenuCommand : public PopupMenuCommand
{
public:
    explicit EditDutyTemplateMenuCommand(OpenDutyTemplateDialog* dialog)
        : PopupMenuCommand(3001, "&Properties..."), dialog_(dialog)
    {
    }
    void Execute() override;

private:
    OpenDutyTemplateDialog* dialog_;
};
