#pragma once

#include "controls/PopupMenuCommand.h"

class OpenPlanDialog;

// The entries of the plan list's context menu: each does what the dialog's button of the same
// name does, under the same rule.

class OpenPlanMenuCommand : public PopupMenuCommand
{
public:
    explicit OpenPlanMenuCommand(OpenPlanDialog* dialog) : PopupMenuCommand(3000, "&Open"), dialog_(dialog) {}
    void Execute() override;
    int IsEnabled() override;

private:
    OpenPlanDialog* dialog_;
};

class EditPlanMenuCommand : public PopupMenuCommand
{
public:
    explicit EditPlanMenuCommand(OpenPlanDialog* dialog)
        : PopupMenuCommand(3001, "&Properties..."), dialog_(dialog)
    {
    }
    void Execute() override;
    int IsEnabled() override;

private:
    OpenPlanDialog* dialog_;
};
