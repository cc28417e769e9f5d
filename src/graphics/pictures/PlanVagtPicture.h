#pragma once

#include "graphics/pictures/DutyRowPicture.h"

class PlanVagtGraphic;

// The picture of an employee row of the duty plan: built with one bar per duty of the row. With the duty pen
// on, the row period shows the pen.
class PlanVagtPicture : public DutyRowPicture<Time, PlanVagtGraphic>
{
public:
    PlanVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed = nullptr);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtPicture(this); }
};
