#pragma once

class IPlanGrid;

// What the plan views remember between two plans and what the tool bar's scroll buttons act on:
// the first row lines of the activity and duty plan views, and the activity plan view's grid
// while it shows a plan.
class ScrollTarget
{
public:
    int activityFirstRow = 0;
    int dutyFirstRow = 0;
    IPlanGrid* grid = nullptr;

    bool CanScrollBack() const;
    // The first visible column is before the last whole page of columns.
    bool CanScrollForward() const;
};

ScrollTarget& GetScrollTarget();
// A newly opened plan starts at its top.
void ResetViewPositions();
bool CanScrollBack();
bool CanScrollForward();
