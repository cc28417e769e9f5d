/*
 * Routes the menu's Delete to the catalogue window, which does the checking; a null window makes
 * it a no-op.
 */
#include "catalogues/competences/DeleteCompetenceMenuCommand.h"

#include "catalogues/competences/DialogCompetenceCataloque.h"

DeleteCompetenceMenuCommand::DeleteCompetenceMenuCommand(DialogCompetenceCataloque* window)
    : PopupMenuCommand(3001, "&Delete"), window_(window)
{
}

void DeleteCompetenceMenuCommand::Execute()
{
    if (window_) window_->Delete();
}
