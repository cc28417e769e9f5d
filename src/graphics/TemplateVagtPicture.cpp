#include "graphics/TemplateVagtPicture.h"

#include "graphics/DutyModeManager.h"
#include "graphics/TemplateVagtGraphic.h"

TemplateVagtPicture::TemplateVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : PlanPicture(row, index, collapsed)
{
    AddItemBars();
}

int TemplateVagtPicture::GetCursorId(POINT point)
{
    return IsDutyPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

void TemplateVagtPicture::AddItemBars()
{
    if (!GetRow()) return;
    for (const auto& entry : *GetRow())
        AddChild(new TemplateVagtGraphic(entry.second.get(), GetCollapsedHandler()));
}
