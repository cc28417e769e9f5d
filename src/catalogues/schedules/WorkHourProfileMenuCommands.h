#pragma once

#include "catalogues/schedules/DialogWorkHourCataloque.h"
#include "dialogs/MemberMenuCommand.h"

// The profile list's context menu: each does what the catalogue's button of the same name does.

class EditWorkHourMenuCommand
    : public MemberMenuCommand<DialogWorkHourCataloque, &DialogWorkHourCataloque::OnEdit>
{
public:
    explicit EditWorkHourMenuCommand(DialogWorkHourCataloque* catalogue)
        : MemberMenuCommand(catalogue, 3000, "&Edit...")
    {
    }
};

class DeleteWorkHourMenuCommand
    : public MemberMenuCommand<DialogWorkHourCataloque, &DialogWorkHourCataloque::OnDelete>
{
public:
    explicit DeleteWorkHourMenuCommand(DialogWorkHourCataloque* catalogue)
        : MemberMenuCommand(catalogue, 3001, "&Delete")
    {
    }
};
