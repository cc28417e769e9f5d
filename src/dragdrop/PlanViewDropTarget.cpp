/*
 * Passes the calls of a drag on to a strategy object that lives from DragStarted to DragEnded.
 * Without a strategy the view refuses the drag and the forwarders do nothing or answer 0. Entering
 * starts auto-scroll, and both leaving and dropping stop it.
 */
#include "dragdrop/PlanViewDropTarget.h"

#include "dragdrop/DropTargetScrollCalculator.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "views/planview/IPlanView.h"

PlanViewDropTarget::PlanViewDropTarget(IPlanView* view) : view_(view) {}

// Defined here because deleting the two owned objects needs their complete types, which the header
// only declares.
PlanViewDropTarget::~PlanViewDropTarget() = default;

void PlanViewDropTarget::DragStarted(DragSession* session)
{
    // Also deletes any strategy still held from an earlier drag; a null result means that this
    // view takes no part.
    impl_.reset(view_->CreateDropTargetImpl(session, this));
}

int PlanViewDropTarget::DragEnter(CWnd* window, DragSession* session, POINT point)
{
    if (!impl_) return 0;
    // The strategy's answer waits for the first move: entering a view it serves accepts.
    impl_->Enter(window, session, point);
    scroll_ = std::make_unique<DropTargetScrollCalculator>(this);
    view_->StartAutoScroll();
    return 1;
}

void PlanViewDropTarget::DragLeave(CWnd* window)
{
    if (!impl_) return;
    // Scrolling stops before its calculator is destroyed, the reverse of the order in DragEnter.
    view_->StopAutoScroll();
    scroll_.reset();
    impl_->Leave(window);
}

int PlanViewDropTarget::DragOver(CWnd* window, DragSession* session, POINT point)
{
    return impl_ ? impl_->Over(window, session, point) : 0;
}

int PlanViewDropTarget::Drop(CWnd* window, DragSession* session, POINT point)
{
    if (!impl_) return 0;
    // Busy until the posted command has run: the view takes no mouse input meanwhile.
    view_->SetBusy();
    Command* command = impl_->Drop(window, session, point);
    // Runs after the strategy has built the command, so Leave cannot clear state the drop still
    // needs. The strategy itself stays until DragEnded.
    DragLeave(window);
    if (command)
        view_->PostCommand(command);
    else
        view_->ClearBusy();
    return 1;
}

void PlanViewDropTarget::DragEnded()
{
    impl_.reset();
}

int PlanViewDropTarget::ForceAccept()
{
    return impl_ ? impl_->ForceAccept() : 0;
}

void PlanViewDropTarget::KeyF5()
{
    if (impl_) impl_->KeyF5();
}

void PlanViewDropTarget::BeforeScroll()
{
    if (impl_) impl_->BeforeScroll();
}

void PlanViewDropTarget::AfterScroll()
{
    if (impl_) impl_->AfterScroll();
}

int PlanViewDropTarget::MayScrollLeft()
{
    return impl_ ? impl_->MayScrollLeft() : 0;
}

int PlanViewDropTarget::MayScrollRight()
{
    return impl_ ? impl_->MayScrollRight() : 0;
}

int PlanViewDropTarget::MayScrollUp()
{
    return impl_ ? impl_->MayScrollUp() : 0;
}

int PlanViewDropTarget::MayScrollDown()
{
    return impl_ ? impl_->MayScrollDown() : 0;
}
