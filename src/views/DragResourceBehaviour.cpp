/*
 * Draws the row header with the person's name over the item's whole rectangle.
 */
#include "views/DragResourceBehaviour.h"

#include "core/Person.h"
#include "views/RowHeaderText.h"

void DragResourceBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, person_->GetName());
}
