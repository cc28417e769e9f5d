#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/pictures/PlanPicture.h"

// The picture of an employee row of a duty plan or a duty template: one bar of kind Bar per duty of
// the row. With the duty pen on, the row period shows the pen.
template <class TimeT, class Bar> class DutyRowPicture : public PlanPicture<Resource, Task, TimeT>
{
public:
    using typename PlanPicture<Resource, Task, TimeT>::RowT;

    DutyRowPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed)
        : PlanPicture<Resource, Task, TimeT>(row, index, collapsed)
    {
    }

    int GetCursorId(POINT point) override;
    // With the duty pen on and a duty type chosen, a press on the row period draws a duty set.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    // Appends a bar for every duty of the row, in start order.
    void AddItemBars();
};

class PlanVagtGraphic;
class TemplateVagtGraphic;
extern template class DutyRowPicture<Time, PlanVagtGraphic>;
extern template class DutyRowPicture<TimeSpan, TemplateVagtGraphic>;
