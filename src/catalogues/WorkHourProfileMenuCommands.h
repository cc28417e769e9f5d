#pragma once

#include "controls/PopupMenuCommand.h"

class DialogWorkHourCataloque;

// The profile list's context menu: each does what the catalogue's button of the same name does.

class EditWorkHourMenuCommand : public PopupMenuCommand
{
public:
    explicit EditWorkHourMenuCommand(DialogWorkHourCataloque* catalogue)
        : PopupMenuCommand(3000, "&Edit..."), catalogue_(catalogue)
    {
    }
    void Execute() override;

private:
    DialogWorkHourCataloque* catalogue_;
};

class DeleteWorkHourMenuCommand : public PopupMenuCommand
{
public:
    explicit DeleteWorkHourMenuCommand(DialogWorkHourCataloque* catalogue)
        : PopupMenuCommand(3001, "&Delete"), catalogue_(catalogue)
    {
    }
    void Execute() override;

private:
    DialogWorkHourCataloque* catalogue_;
};
