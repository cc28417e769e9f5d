/*
 * Draws the dragged employee's name in the header, or an empty text when there is no person.
 */
#include "views/rows/DragResourceBehaviour.h"

#include "core/catalogues/Person.h"
#include "views/drawing/RowHeaderText.h"

void DragResourceBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, person_ ? person_->GetName() : "");
}
