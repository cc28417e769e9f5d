/*
 * Enters itself in the delete registry when built; its graphic must still exist when Run is
 * called.
 */
#include "graphics/SelectionOnDeleteAction.h"

#include "graphics/OnDeleteActionRegistry.h"
#include "graphics/SelectionGraphic.h"

SelectionOnDeleteAction::SelectionOnDeleteAction(SelectionGraphic* graphic) : graphic_(graphic)
{
    OnDeleteActionRegistry::Instance().Push(this);
}

void SelectionOnDeleteAction::Run()
{
    graphic_->DeleteSelected();
}
