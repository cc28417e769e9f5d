/*
 * Draws the row header with the work team's title over the item's whole rectangle.
 */
#include "views/DragTaskBehaviour.h"

#include "core/TaskType.h"
#include "views/RowHeaderText.h"

void DragTaskBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, team_->GetTitle());
}
