/*
 * Accepts two kinds of dragged object and adds a row for either. The session's kind decides what
 * the payload is cast to, so each cast stands behind its own kind test. A competence makes the
 * list create and own a new handle, whereas a requirement row is inserted as the existing handle.
 */
#include "catalogues/workteams/WorkTeamCompetenceListBoxDropTarget.h"

#include "catalogues/ListBoxDropIndex.h"
#include "catalogues/workteams/WorkTeamCompetenceListBox.h"
#include "core/catalogues/Qualification.h"
#include "dragdrop/DragSession.h"

int WorkTeamCompetenceListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    Reset();
    if (session->GetKind() == CompetenceKind)
        return ShowToolTip(window, static_cast<Qualification*>(session->GetPayload())->GetTextString(), 1);
    if (session->GetKind() == RequirementKind)
        return ShowToolTip(
            window,
            SimpleString(static_cast<CompetenceRequirementHandle*>(session->GetPayload())->GetDisplayText()),
            1);
    return 0;
}

int WorkTeamCompetenceListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    HideToolTip();
    const int index = ListBoxDropIndex(*list_, static_cast<int>(point.y));
    if (session->GetKind() == CompetenceKind)
        list_->InsertCompetence(index, static_cast<Qualification*>(session->GetPayload()));
    else if (session->GetKind() == RequirementKind)
        list_->InsertHandle(index, static_cast<CompetenceRequirementHandle*>(session->GetPayload()));
    else
        return 0;
    // Reached only after an insertion; an unknown kind has already returned 0 without notifying
    // the page.
    list_->Changed();
    return 1;
}
