/*
 * Draws the dragged work team's title in the header; the team must not be null.
 */
#include "views/rows/DragTaskBehaviour.h"

#include "core/catalogues/TaskType.h"
#include "views/drawing/RowHeaderText.h"

void DragTaskBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, team_->GetTitle());
}
