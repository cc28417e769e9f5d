/*
 * Accepts two kinds of dragged item on the work team's competence list and inserts them where they
 * are dropped. DragEnter picks the tooltip text by kind and arms the target, DragOver keeps the
 * tooltip at the cursor, and DragLeave or Drop takes it down again. The kind decides which type
 * the payload is cast to, so DragEnter and Drop must pair them the same way.
 */
#include "catalogues/WorkTeamCompetenceListBoxDropTarget.h"

#include "catalogues/CursorToolTipAtDrag.h"
#include "catalogues/ListBoxDropIndex.h"
#include "catalogues/WorkTeamCompetenceListBox.h"
#include "controls/CursorToolTip.h"
#include "core/Qualification.h"
#include "dragdrop/DragSession.h"

WorkTeamCompetenceListBoxDropTarget::~WorkTeamCompetenceListBoxDropTarget()
{
    Unregister();
}

int WorkTeamCompetenceListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    armed_ = accept_ = 0;
    if (session->GetKind() == CompetenceKind)
        tooltip_ = static_cast<Qualification*>(session->GetPayload())->GetTextString();
    else if (session->GetKind() == RequirementKind)
        tooltip_ =
            SimpleString(static_cast<CompetenceRequirementHandle*>(session->GetPayload())->GetDisplayText());
    else
        return 0;
    StartCursorToolTip(window, nullptr, nullptr);
    // Both known kinds are accepted, so here the two flags rise and fall together.
    armed_ = accept_ = 1;
    return 1;
}

void WorkTeamCompetenceListBoxDropTarget::DragLeave(CWnd*)
{
    if (armed_) HideCursorToolTip();
    armed_ = accept_ = 0;
}

int WorkTeamCompetenceListBoxDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (armed_) ShowCursorToolTipAtDrag(window, point, tooltip_.Chars());
    return accept_;
}

int WorkTeamCompetenceListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    if (armed_) HideCursorToolTip();
    armed_ = accept_ = 0;
    const int index = ListBoxDropIndex(*list_, static_cast<int>(point.y));
    if (session->GetKind() == CompetenceKind)
        list_->InsertCompetence(index, static_cast<Qualification*>(session->GetPayload()));
    else if (session->GetKind() == RequirementKind)
        list_->InsertHandle(index, static_cast<CompetenceRequirementHandle*>(session->GetPayload()));
    else
        return 0;
    // Reached only after an insertion; an unknown kind has returned 0 above.
    list_->Changed();
    return 1;
}
