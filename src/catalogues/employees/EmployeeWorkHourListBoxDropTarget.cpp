/*
 * Accepts a dragged work-hour profile and hands it to the schedule list. Other drag kinds are
 * answered with 0, both on entry and on drop.
 */
#include "catalogues/employees/EmployeeWorkHourListBoxDropTarget.h"

#include "catalogues/employees/EmployeeWorkHourListBox.h"
#include "core/catalogues/WorkHourProfile.h"
#include "dragdrop/DragSession.h"

int EmployeeWorkHourListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    Reset();
    if (session->GetKind() != ProfileKind) return 0;
    return ShowToolTip(window, SimpleString(static_cast<WorkHourProfile*>(session->GetPayload())->GetTitle()),
                       1);
}

int EmployeeWorkHourListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT)
{
    HideToolTip();
    if (session->GetKind() != ProfileKind) return 0;
    list_->SetProfile(static_cast<WorkHourProfile*>(session->GetPayload()));
    // Comes after SetProfile, because the page reads the new name and total from the list.
    list_->Dropped();
    return 1;
}
