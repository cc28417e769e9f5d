/*
 * Shows one stored period of a task row as a grey block and offers a menu to remove it. The
 * rectangle is worked out from the period at construction, while the period pointer itself is kept
 * for the menu command.
 */
#include "graphics/pictures/PlanNotDisposibleGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/plan/PlanPeriode.h"
#include "graphics/Visitor.h"
#include "graphics/menus/NoCancelMenuCommand.h"
#include "graphics/pictures/MenuRemovePlanIndisposibleCommand.h"
#include "platform/mfc/CDC.h"

PlanNotDisposibleGraphic::PlanNotDisposibleGraphic(PlanInstance* plan, Task* task, PlanPeriode* period)
    : plan_(plan), task_(task), period_(period)
{
    // A copy of the period's ends in minutes: a later change to the period does not move the
    // block, which has to be built anew.
    SetRect(RECT{static_cast<LONG>(period->From().ToMinutes()), 0,
                 static_cast<LONG>(period->To().ToMinutes()), 100});
}

int PlanNotDisposibleGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitPlanNotDisposibleGraphic(this);
}

ColourValue PlanNotDisposibleGraphic::GetColour()
{
    return ColourValue{215, 215, 215};
}

// Five minutes off each end keep neighbouring stretches apart; a stretch too short for that is
// not painted but still answers hit tests.
void PlanNotDisposibleGraphic::DrawSelf(CDC& dc)
{
    const RECT rect = UpdateDeviceRect(dc);
    if (rect.left >= rect.right || rect.top >= rect.bottom) return;
    const ColourValue colour = GetColour();
    // FillSolidRect leaves its colour behind as the background colour of the context, so the old
    // one is put back for the graphics drawn after this.
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(&rect, colour.ToColorRef());
    dc.SetBkColor(background);
}

void PlanNotDisposibleGraphic::AddMenuEntries(PopupMenuClient& client)
{
    // The two entries get different positions, 0 and 1, as the remove entry builds its command id
    // from its position.
    client.Add(new MenuRemovePlanIndisposibleCommand(plan_, task_, period_, 0));
    client.Add(new NoCancelMenuCommand(1));
}
