#pragma once

#include "controls/PopupMenuCommand.h"

class OpenProjectTemplateDialog;

// The entries of the template list's context menu: each does what the dialog's button of the
// same name does.

class OpenProjectTemplateMenuCommand : public PopupMenuCommand
{
public:
    explicit OpenProjectTemplateMenuCommand(OpenProjectTemplateDialog* dialog)
        : PopupMenuCommand(3000, "&Open"), dialog_(dialog)
    {
    }
    void Execute() override;

private:
    OpenProjectTemplateDialog* dialog_;
};

class EditProjectTemplateMenuCommand : public PopupMenuCommand
{
public:
    explicit EditProjectTemplateMenuCommand(OpenProjectTemplateDialog* dialog)
        : PopupMenuCommand(3001, "&Properties..."), dialog_(dialog)
    {
    }
    void Execute() override;

private:
    OpenProjectTemplateDialog* dialog_;
};
