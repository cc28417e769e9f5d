#include "graphics/PlanVagtPicture.h"

#include "graphics/DutyModeManager.h"
#include "graphics/PlanVagtGraphic.h"

PlanVagtPicture::PlanVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : PlanPicture(row, index, collapsed)
{
    AddItemBars();
}

int PlanVagtPicture::GetCursorId(POINT point)
{
    return IsDutyPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

void PlanVagtPicture::AddItemBars()
{
    if (!GetRow()) return;
    for (const auto& entry : *GetRow())
        AddChild(new PlanVagtGraphic(entry.second.get(), GetCollapsedHandler()));
}
