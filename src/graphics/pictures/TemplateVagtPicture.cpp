/*
 * The bars are added during construction, so builders need not do it.
 */
#include "graphics/pictures/TemplateVagtPicture.h"

TemplateVagtPicture::TemplateVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : DutyRowPicture(row, index, collapsed)
{
    AddItemBars();
}
