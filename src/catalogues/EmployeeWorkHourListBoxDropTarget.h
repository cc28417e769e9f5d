#pragma once

#include "core/SimpleString.h"
#include "dragdrop/ZQDropTarget.h"

class EmployeeWorkHourListBox;

// Takes a work-hour profile (drag kind 15) onto the employee's schedule, where it replaces the one
// shown; the profile's title follows the cursor in a tooltip.
class EmployeeWorkHourListBoxDropTarget : public ZQDropTarget
{
public:
    static constexpr int ProfileKind = 15;

    explicit EmployeeWorkHourListBoxDropTarget(EmployeeWorkHourListBox* list) : list_(list) {}
    ~EmployeeWorkHourListBoxDropTarget() override;

    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    EmployeeWorkHourListBox* list_; // the owner
    SimpleString tooltip_;
    int shown_ = 0;
    int accept_ = 0;
};
