#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of an employee row of the duty plan: built with one bar per duty of the row. With the duty pen
// on, the row period shows the pen.
class PlanVagtPicture : public PlanPicture<Resource, Task, Time>
{
public:
    PlanVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed = nullptr);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtPicture(this); }
    int GetCursorId(POINT point) override;
    // With the duty pen on and a duty type chosen, a press on the row period draws a duty set.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    // Appends a bar for every duty of the row, in start order.
    void AddItemBars();
};
