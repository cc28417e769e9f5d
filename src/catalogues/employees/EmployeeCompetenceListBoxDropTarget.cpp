/*
 * Judges a dragged competence on entry and inserts it on drop. DragEnter's return value carries
 * the acceptance; Drop turns the cursor's y into a row, inserts there and then reports the change.
 */
#include "catalogues/employees/EmployeeCompetenceListBoxDropTarget.h"

#include "catalogues/employees/EmployeeCompetenceListBox.h"
#include "core/catalogues/Qualification.h"
#include "dragdrop/DragSession.h"

int EmployeeCompetenceListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    Reset();
    if (session->GetKind() != CompetenceKind) return 0;
    auto* competence = static_cast<Qualification*>(session->GetPayload());
    const int accept = session->GetSourceWindow() == list_ || !list_->Contains(competence);
    return ShowToolTip(window, competence->GetTextString(), accept);
}

int EmployeeCompetenceListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    HideToolTip();
    if (session->GetKind() != CompetenceKind) return 0;
    // The kind check above is what makes this cast of the payload valid.
    list_->InsertAt(list_->InsertionIndex(static_cast<int>(point.y)),
                    static_cast<Qualification*>(session->GetPayload()));
    list_->Changed();
    return 1;
}
