/*
 * Adds its duty bars once, at construction; later changes to the row add none.
 */
#include "graphics/pictures/PlanVagtPicture.h"

PlanVagtPicture::PlanVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : DutyRowPicture(row, index, collapsed)
{
    AddItemBars();
}
