/*
 * Forwards the menu commands to the catalogue; with a null catalogue they do nothing.
 */
#include "catalogues/WorkHourProfileMenuCommands.h"

#include "catalogues/DialogWorkHourCataloque.h"

void EditWorkHourMenuCommand::Execute()
{
    if (catalogue_) catalogue_->OnEdit();
}

void DeleteWorkHourMenuCommand::Execute()
{
    if (catalogue_) catalogue_->OnDelete();
}
