/*
 * Turns the context menu's entries 3000 to 3002 into calls on the owner window, which works out
 * the selected project itself, so no entry stores one. Delete and template also ask the owner
 * whether they are enabled.
 */
#include "dialogs/ProjectListMenuCommands.h"

#include "dialogs/ProjectListOwner.h"

PropertyProjectMenuCommand::PropertyProjectMenuCommand(ProjectListOwner* owner)
    : PopupMenuCommand(3000, "&Properties..."), owner_(owner)
{
}

void PropertyProjectMenuCommand::Execute()
{
    owner_->EditSelected();
}

DeleteProjectMenuCommand::DeleteProjectMenuCommand(ProjectListOwner* owner)
    : PopupMenuCommand(3001, "&Delete..."), owner_(owner)
{
}

void DeleteProjectMenuCommand::Execute()
{
    owner_->DeleteSelected();
}

TemplateProjectMenuCommand::TemplateProjectMenuCommand(ProjectListOwner* owner)
    : PopupMenuCommand(3002, "&As template..."), owner_(owner)
{
}

void TemplateProjectMenuCommand::Execute()
{
    owner_->SaveSelectedAsTemplate();
}

// Asked of the owner on each call, so the answer follows the current selection.
int DeleteProjectMenuCommand::IsEnabled()
{
    return owner_->CanChangeSelected();
}

int TemplateProjectMenuCommand::IsEnabled()
{
    return owner_->CanChangeSelected();
}
