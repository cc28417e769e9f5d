/*
 * Follows a competence drag over the employee's list and inserts the competence where it is
 * dropped. DragEnter decides on acceptance and prepares the tooltip text; DragOver repeats that
 * decision for each move, and DragLeave or Drop ends the tooltip.
 */
#include "catalogues/EmployeeCompetenceListBoxDropTarget.h"

#include "catalogues/CursorToolTipAtDrag.h"
#include "catalogues/EmployeeCompetenceListBox.h"
#include "controls/CursorToolTip.h"
#include "core/Qualification.h"
#include "dragdrop/DragSession.h"

EmployeeCompetenceListBoxDropTarget::~EmployeeCompetenceListBoxDropTarget()
{
    Unregister();
}

int EmployeeCompetenceListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    // Cleared before the kind test, so a drag of another kind shows no tooltip and DragOver keeps
    // refusing it.
    shown_ = accept_ = 0;
    if (session->GetKind() != CompetenceKind) return 0;
    auto* competence = static_cast<Qualification*>(session->GetPayload());
    // A drag that starts in this list is accepted although the list contains the competence, since
    // it only changes the order.
    accept_ = session->GetSourceWindow() == list_ || !list_->Contains(competence);
    tooltip_ = competence->GetTextString();
    StartCursorToolTip(window, nullptr, nullptr);
    // Set even when accept_ is 0, because the started tooltip has to be hidden in either case.
    shown_ = 1;
    return accept_;
}

void EmployeeCompetenceListBoxDropTarget::DragLeave(CWnd*)
{
    if (shown_) HideCursorToolTip();
    shown_ = accept_ = 0;
}

int EmployeeCompetenceListBoxDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (shown_) ShowCursorToolTipAtDrag(window, point, tooltip_.Chars());
    return accept_;
}

int EmployeeCompetenceListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    if (shown_) HideCursorToolTip();
    shown_ = accept_ = 0;
    if (session->GetKind() != CompetenceKind) return 0;
    list_->InsertAt(list_->InsertionIndex(static_cast<int>(point.y)),
                    static_cast<Qualification*>(session->GetPayload()));
    list_->Changed();
    return 1;
}
