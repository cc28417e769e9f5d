/*
 * Forwards a drag over a plan view to the representation under the pointer, which decides on the
 * drop and carries it out. Over only asks, Drop returns the resulting command to its caller, and
 * no state is kept between calls.
 */
#include "interaction/PlanItemDropTargetImpl.h"

#include "dragdrop/DragSession.h"
#include "dragdrop/PlanItemRep.h"
#include "views/IPlanView.h"

int PlanItemDropTargetImpl::Enter(CWnd* window, DragSession* session, POINT point)
{
    return Over(window, session, point);
}

int PlanItemDropTargetImpl::Over(CWnd*, DragSession* session, POINT point)
{
    PlanItemRep* rep = view_->RepAtPoint(point);
    if (!rep || !session) return 0;
    // The lookup above needs the client point, so the point is converted to row coordinates only
    // afterwards.
    view_->ClientToRow(point);
    return rep->CanDrop(session->GetKind(), reinterpret_cast<LPARAM>(session->GetPayload()), point);
}

Command* PlanItemDropTargetImpl::Drop(CWnd*, DragSession* session, POINT point)
{
    PlanItemRep* rep = view_->RepAtPoint(point);
    if (!rep || !session) return nullptr;
    view_->ClientToRow(point);
    return rep->DoDrop(session->GetKind(), reinterpret_cast<LPARAM>(session->GetPayload()), point);
}

IPlanViewDropTargetImpl* CreatePlanItemDropTargetImpl(IPlanView* view, DragSession*)
{
    return new PlanItemDropTargetImpl(view);
}
