/*
 * Fills an employee row with its duty bars and lets the duty pen draw new ones. The pen's mode and
 * duty type are shared state, read afresh on each call.
 */
#include "graphics/TemplateVagtPicture.h"

#include "graphics/DutyModeManager.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/CreateDutySetScenario.h"

TemplateVagtPicture::TemplateVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
    : PlanPicture(row, index, collapsed)
{
    // Runs after the base constructor, since it reads the row and the collapsed handler back from
    // it.
    AddItemBars();
}

int TemplateVagtPicture::GetCursorId(POINT point)
{
    return IsDutyPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

Scenario* TemplateVagtPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    VagtType* dutyType = GetDutyPenType();
    if (!IsDutyPenModeOn() || !dutyType || !GetRow() || !HitsRow(point.x, point.y)) return nullptr;
    return NewCreateDutySetScenario<TimeSpan>(view, press, dutyType, GetRow());
}

void TemplateVagtPicture::AddItemBars()
{
    if (!GetRow()) return;
    // Each bar gets a raw pointer to an item that the row holds.
    for (const auto& entry : *GetRow())
        AddChild(new TemplateVagtGraphic(entry.second.get(), GetCollapsedHandler()));
}
