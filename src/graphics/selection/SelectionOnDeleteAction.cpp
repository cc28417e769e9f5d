/*
 * Puts itself on the delete action registry when constructed and forwards Run to the graphic it
 * was made for.
 */
#include "graphics/selection/SelectionOnDeleteAction.h"

#include "graphics/selection/OnDeleteActionRegistry.h"
#include "graphics/selection/SelectionGraphic.h"

SelectionOnDeleteAction::SelectionOnDeleteAction(SelectionGraphic* graphic) : graphic_(graphic)
{
    OnDeleteActionRegistry::Instance().Push(this);
}

void SelectionOnDeleteAction::Run()
{
    graphic_->DeleteSelected();
}
