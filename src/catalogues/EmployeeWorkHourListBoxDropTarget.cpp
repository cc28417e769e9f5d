/*
 * Follows the drag of a work-hour profile over the employee's schedule and sets the dropped
 * profile there. DragEnter accepts by kind alone and copies the title; DragOver reuses that answer
 * and text until DragLeave or Drop clears the state.
 */
#include "catalogues/EmployeeWorkHourListBoxDropTarget.h"

#include "catalogues/CursorToolTipAtDrag.h"
#include "catalogues/EmployeeWorkHourListBox.h"
#include "controls/CursorToolTip.h"
#include "core/WorkHourProfile.h"
#include "dragdrop/DragSession.h"

EmployeeWorkHourListBoxDropTarget::~EmployeeWorkHourListBoxDropTarget()
{
    Unregister();
}

int EmployeeWorkHourListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    // A drag of another kind leaves both flags at 0, so DragOver refuses it and DragLeave has no
    // tooltip to hide.
    shown_ = accept_ = 0;
    if (session->GetKind() != ProfileKind) return 0;
    tooltip_ = SimpleString(static_cast<WorkHourProfile*>(session->GetPayload())->GetTitle());
    StartCursorToolTip(window, nullptr, nullptr);
    shown_ = accept_ = 1;
    return 1;
}

void EmployeeWorkHourListBoxDropTarget::DragLeave(CWnd*)
{
    if (shown_) HideCursorToolTip();
    shown_ = accept_ = 0;
}

int EmployeeWorkHourListBoxDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (shown_) ShowCursorToolTipAtDrag(window, point, tooltip_.Chars());
    return accept_;
}

int EmployeeWorkHourListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT)
{
    if (shown_) HideCursorToolTip();
    shown_ = accept_ = 0;
    if (session->GetKind() != ProfileKind) return 0;
    list_->SetProfile(static_cast<WorkHourProfile*>(session->GetPayload()));
    // Called after SetProfile, so whoever reacts to the drop finds the new profile in the list.
    list_->Dropped();
    return 1;
}
