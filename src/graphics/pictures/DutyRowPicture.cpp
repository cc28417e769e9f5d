/*
 * Gives a duty row its pen cursor, its press gesture and its bars, for both plan and template
 * rows. The cursor and the press both test the row rectangle recorded at the last drawing.
 */
#include "graphics/pictures/DutyRowPicture.h"

#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/gestures/DutyModeManager.h"
#include "interaction/gestures/CreateDutySetScenario.h"

template <class TimeT, class Bar> int DutyRowPicture<TimeT, Bar>::GetCursorId(POINT point)
{
    return IsDutyPenModeOn() && this->HitsRow(point.x, point.y) ? 299 : 0;
}

template <class TimeT, class Bar>
Scenario* DutyRowPicture<TimeT, Bar>::OnButtonDown(UINT, POINT point, IPlanView* view,
                                                   ScenarioActivated* press)
{
    VagtType* dutyType = GetDutyPenType();
    // Stricter than the cursor test: the pen shows even while no duty type is chosen, but a press
    // then starts nothing.
    if (!IsDutyPenModeOn() || !dutyType || !this->GetRow() || !this->HitsRow(point.x, point.y))
        return nullptr;
    return NewCreateDutySetScenario<TimeT>(view, press, dutyType, this->GetRow());
}

template <class TimeT, class Bar> void DutyRowPicture<TimeT, Bar>::AddItemBars()
{
    if (!this->GetRow()) return;
    for (const auto& entry : *this->GetRow())
        this->AddChild(new Bar(entry.second.get(), this->GetCollapsedHandler()));
}

// The member bodies live here, so another pairing of time and bar type needs its own
// instantiation.
template class DutyRowPicture<Time, PlanVagtGraphic>;
template class DutyRowPicture<TimeSpan, TemplateVagtGraphic>;
