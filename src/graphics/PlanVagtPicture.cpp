/*
 * Fills an employee row's picture with duty bars as it is built, and answers the mouse while the
 * duty pen is on. Cursor and press test the same mode and row period, but a press also needs a
 * chosen duty type and a row.
 */
#include "graphics/PlanVagtPicture.h"

#include "graphics/DutyModeManager.h"
#include "graphics/PlanVagtGraphic.h"
#include "interaction/CreateDutySetScenario.h"

PlanVagtPicture::PlanVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : PlanPicture(row, index, collapsed)
{
    AddItemBars();
}

int PlanVagtPicture::GetCursorId(POINT point)
{
    return IsDutyPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

Scenario* PlanVagtPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    VagtType* dutyType = GetDutyPenType();
    if (!IsDutyPenModeOn() || !dutyType || !GetRow() || !HitsRow(point.x, point.y)) return nullptr;
    return NewCreateDutySetScenario<Time>(view, press, dutyType, GetRow());
}

void PlanVagtPicture::AddItemBars()
{
    if (!GetRow()) return;
    // The row keeps ownership of its duties; a bar holds the bare pointer, so it must not be used
    // after its duty is gone.
    for (const auto& entry : *GetRow())
        AddChild(new PlanVagtGraphic(entry.second.get(), GetCollapsedHandler()));
}
