/*
 * Lets a requirements list receive two kinds of dragged object and shows the dragged text beside
 * the cursor meanwhile. DragEnter decides by the session's kind, keeps the text and starts the
 * tooltip; DragOver moves it and repeats the answer; DragLeave or Drop stops it. Drop looks at the
 * kind again and hands the payload and the drop height to the box, which does the work.
 */
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"

#include "controls/CursorToolTip.h"
#include "core/catalogues/Qualification.h"
#include "dialogs/PACompetenceRequirementHandle.h"
#include "dialogs/ProjectActivityCompetenceListBox.h"
#include "dragdrop/DragSession.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Window.h"

ProjectActivityCompetenceListBoxDropTarget::~ProjectActivityCompetenceListBoxDropTarget()
{
    // Unregister asks the remembered window for its handle, so the box must still exist here
    // unless UnregisterFromBox ran earlier.
    Unregister();
}

void ProjectActivityCompetenceListBoxDropTarget::RegisterFor(ProjectActivityCompetenceListBox& box)
{
    box_ = &box;
    Register(&box);
}

void ProjectActivityCompetenceListBoxDropTarget::UnregisterFromBox()
{
    Unregister();
    box_ = nullptr;
}

int ProjectActivityCompetenceListBoxDropTarget::DragEnter(CWnd* window, DragSession* session, POINT)
{
    int accepts = 0;
    if (session->GetKind() == CompetenceKind) {
        // Only the kind makes this cast valid: a session of CompetenceKind must carry a
        // Qualification.
        tooltip_ = SimpleString(static_cast<Qualification*>(session->GetPayload())->GetText());
        accepts = 1;
    } else if (session->GetKind() == RequirementKind) {
        tooltip_ = SimpleString(
            static_cast<PACompetenceRequirementHandle*>(session->GetPayload())->GetDisplayText());
        accepts = 1;
    }
    if (accepts) CursorToolTip::Instance().Start(window, nullptr, nullptr);
    inside_ = accepted_ = accepts;
    return accepts;
}

void ProjectActivityCompetenceListBoxDropTarget::DragLeave(CWnd*)
{
    if (inside_) CursorToolTip::Instance().Stop();
    inside_ = accepted_ = 0;
}

int ProjectActivityCompetenceListBoxDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (inside_ && window && window->GetSafeHwnd()) {
        POINT screen = point;
        ClientToScreen(window->GetSafeHwnd(), &screen);
        // The tooltip stands 12 pixels right of and above the cursor: a cursor at screen (300,
        // 200) puts it at (312, 188).
        screen.x += 12;
        screen.y -= 12;
        CursorToolTip::Instance().ShowAt(screen, tooltip_.Chars(), 0);
    }
    return accepted_;
}

int ProjectActivityCompetenceListBoxDropTarget::Drop(CWnd*, DragSession* session, POINT point)
{
    if (inside_) CursorToolTip::Instance().Stop();
    inside_ = 0;
    // Without a box the drop is refused, but the tooltip is already stopped by then.
    if (!box_) return 0;
    if (session->GetKind() == CompetenceKind)
        box_->DropCompetence(static_cast<Qualification*>(session->GetPayload()), static_cast<int>(point.y));
    else if (session->GetKind() == RequirementKind)
        box_->DropHandle(static_cast<PACompetenceRequirementHandle*>(session->GetPayload()),
                         static_cast<int>(point.y));
    else
        return 0;
    return 1;
}
