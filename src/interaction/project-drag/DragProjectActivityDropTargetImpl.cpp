/*
 * Shows a day-snapping frame for a dragged plan activity and leaves the decision about the drop to
 * the plan row under the cursor. Over moves the frame, finds the row and keeps its answer, which
 * ForceAccept later combines with the state of the CTRL key. Drop looks the row up afresh and lets
 * it make the command. The constructor moves the drop target to the frame's window and the
 * destructor moves it back.
 */
#include "interaction/project-drag/DragProjectActivityDropTargetImpl.h"

#include "dragdrop/DragSession.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"
#include "interaction/stamping/PlanItemDropTarget.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WindowPos.h"
#include "views/planview/IPlanView.h"

// The payload is cast without a check, so the session must carry a plan activity's record, and
// that record must outlive this object.
DragProjectActivityDropTargetImpl::DragProjectActivityDropTargetImpl(IPlanView* view, DragSession* session,
                                                                     PlanViewDropTarget* target)
    : feedback_(std::make_unique<DropProjectActivityShowWadiWadi>(
          view, static_cast<DragingProjectActivity<Time>*>(session->GetPayload()))),
      target_(target), view_(view),
      payload_(static_cast<DragingProjectActivity<Time>*>(session->GetPayload()))
{
    // The frame's window covers the cells: the cursor is over it, not over the view.
    target_->Unregister();
    feedbackWindow_ = feedback_->FeedbackWindow();
    target_->Register(feedbackWindow_);
    ::SetWindowPos(feedbackWindow_->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

DragProjectActivityDropTargetImpl::~DragProjectActivityDropTargetImpl()
{
    // The target must leave the feedback's window before the feedback is destroyed.
    target_->Unregister();
    target_->Register(view_->GetWindow2());
    feedback_.reset();
}

int DragProjectActivityDropTargetImpl::Enter(CWnd*, DragSession*, POINT point)
{
    feedback_->Enter(feedbackWindow_, point.x, point.y);
    return 0;
}

void DragProjectActivityDropTargetImpl::Leave(CWnd* window)
{
    feedback_->Leave(window);
}

std::unique_ptr<PlanItemDropTarget> DragProjectActivityDropTargetImpl::RowTargetAt(POINT cell)
{
    POINT client = cell;
    view_->CellToClient(client);
    return PlanRowDropTargetAt(view_, client);
}

int DragProjectActivityDropTargetImpl::Over(CWnd* window, DragSession* session, POINT point)
{
    // The frame follows the cursor before a row is looked for, so it also moves where no row lies
    // below.
    feedback_->Over(window, point.x, point.y);
    std::unique_ptr<PlanItemDropTarget> row = RowTargetAt(point);
    if (!row) return 0;
    POINT inRow = point;
    view_->CellToRow(inRow);
    last_ = row->CanDrop(session->GetKind(), payload_, inRow, session->GetStartPoint());
    return last_.accepted;
}

Command* DragProjectActivityDropTargetImpl::Drop(CWnd*, DragSession* session, POINT point)
{
    std::unique_ptr<PlanItemDropTarget> row = RowTargetAt(point);
    if (!row) return nullptr;
    POINT inRow = point;
    view_->CellToRow(inRow);
    // Null from the row is passed on as it is. The command is made while both the row part and the
    // feedback still exist.
    Command* command = row->Drop(session->GetKind(), payload_, inRow, session->GetStartPoint());
    row.reset();
    feedback_->Release();
    return command;
}

int DragProjectActivityDropTargetImpl::ForceAccept()
{
    // A refusal that may be forced gives 1 with CTRL held and 0 without it; one that may not be
    // forced gives 0 either way.
    if (control_) return last_.accepted || last_.mayForce ? 1 : 0;
    return last_.accepted;
}

void DragProjectActivityDropTargetImpl::AfterScroll()
{
    feedback_->AfterScroll();
}

void DragProjectActivityDropTargetImpl::BeforeScroll()
{
    feedback_->BeforeScroll();
}
