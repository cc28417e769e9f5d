#pragma once

#include "core/framework/ModelForward.h"

class PrintOutActivity;

// One placed day of an activity in the activity schedule: the plan item and the row set whose
// groups it reports to.
class PrintOutActivityRowItem
{
public:
    PrintOutActivityRowItem(PlanItem<Task, Resource, Time>* item, PrintOutActivity& rows)
        : item_(item), rows_(rows)
    {
    }

    PlanItem<Task, Resource, Time>* GetPlanItem() const { return item_; }
    PrintOutActivity& GetRowSet() const { return rows_; }

private:
    PlanItem<Task, Resource, Time>* item_; // not owned
    PrintOutActivity& rows_;
};
