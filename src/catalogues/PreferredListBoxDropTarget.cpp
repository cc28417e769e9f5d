/*
 * Turns a drag over the preferred-employee list box into an insertion at the drop position.
 * DragEnter decides once, setting armed_ (the tooltip is running) and accept_ (the answer), and
 * DragOver repeats that answer at each move. DragLeave and Drop both end the tooltip and clear the
 * two flags.
 */
#include "catalogues/PreferredListBoxDropTarget.h"

#include "catalogues/CursorToolTipAtDrag.h"
#include "catalogues/ListBoxDropIndex.h"
#include "catalogues/PreferredListBox.h"
#include "controls/CursorToolTip.h"
#include "core/Person.h"
#include "dragdrop/DragSession.h"

PreferredListBoxDropTarget::~PreferredListBoxDropTarget()
{
    Unregister();
}

int PreferredListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    armed_ = accept_ = 0;
    if (session->GetKind() != EmployeeKind) return 0;
    auto* person = static_cast<Person*>(session->GetPayload());
    tooltip_ = person->GetNameString();
    StartCursorToolTip(window, nullptr, nullptr);
    armed_ = 1;
    // Armed but not accepted is a valid pair: a listed employee still gets the tooltip while
    // DragOver answers 0.
    accept_ = list_->Contains(person) ? 0 : 1;
    return accept_;
}

void PreferredListBoxDropTarget::DragLeave(CWnd*)
{
    if (armed_) HideCursorToolTip();
    armed_ = accept_ = 0;
}

int PreferredListBoxDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (armed_) ShowCursorToolTipAtDrag(window, point, tooltip_.Chars());
    return accept_;
}

int PreferredListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    if (armed_) HideCursorToolTip();
    // Cleared before the checks below, so a refused drop leaves no state behind for the next drag.
    armed_ = accept_ = 0;
    auto* person = static_cast<Person*>(session->GetPayload());
    // Also when a forced drop reaches a refused employee: the list never shows one twice.
    if (session->GetKind() != EmployeeKind || list_->Contains(person)) return 0;
    const int index = ListBoxDropIndex(*list_, static_cast<int>(point.y));
    list_->InsertObject(index, person);
    list_->Changed();
    return 1;
}
