#pragma once

#include "catalogues/CursorToolTipDropTarget.h"

class EmployeeWorkHourListBox;

// Takes a work-hour profile (drag kind 15) onto the employee's schedule, where it replaces the one
// shown; the profile's title follows the cursor in a tooltip.
class EmployeeWorkHourListBoxDropTarget : public CursorToolTipDropTarget
{
public:
    static constexpr int ProfileKind = 15;

    explicit EmployeeWorkHourListBoxDropTarget(EmployeeWorkHourListBox* list) : list_(list) {}

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    EmployeeWorkHourListBox* list_; // the owner
};
