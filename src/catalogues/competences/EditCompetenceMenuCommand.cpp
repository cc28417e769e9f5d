/*
 * The menu entry with id 3000 passes its click on to the window's Edit, if there is one.
 */
#include "catalogues/competences/EditCompetenceMenuCommand.h"

#include "catalogues/competences/DialogCompetenceCataloque.h"

EditCompetenceMenuCommand::EditCompetenceMenuCommand(DialogCompetenceCataloque* window)
    : PopupMenuCommand(3000, "&Edit..."), window_(window)
{
}

void EditCompetenceMenuCommand::Execute()
{
    if (window_) window_->Edit();
}
