/*
 * Decides whether a dragged object may enter the employee list, and inserts it on the drop.
 * DragEnter only answers and shows the tooltip; Drop changes the list and then reports that
 * through the list's Changed.
 */
#include "catalogues/workteams/PreferredListBoxDropTarget.h"

#include "catalogues/ListBoxDropIndex.h"
#include "catalogues/workteams/PreferredListBox.h"
#include "core/catalogues/Person.h"
#include "dragdrop/DragSession.h"

int PreferredListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    Reset();
    // The kind is checked first because the payload is a Person only for this kind.
    if (session->GetKind() != EmployeeKind) return 0;
    auto* person = static_cast<Person*>(session->GetPayload());
    return ShowToolTip(window, person->GetNameString(), list_->Contains(person) ? 0 : 1);
}

int PreferredListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    HideToolTip();
    auto* person = static_cast<Person*>(session->GetPayload());
    // Also when a forced drop reaches a refused employee: the list never shows one twice.
    if (session->GetKind() != EmployeeKind || list_->Contains(person)) return 0;
    const int index = ListBoxDropIndex(*list_, static_cast<int>(point.y));
    list_->InsertObject(index, person);
    list_->Changed();
    return 1;
}
