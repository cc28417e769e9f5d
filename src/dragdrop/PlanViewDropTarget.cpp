#include "dragdrop/PlanViewDropTarget.h"

#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "views/IPlanView.h"

PlanViewDropTarget::PlanViewDropTarget(IPlanView* view) : view_(view) {}

PlanViewDropTarget::~PlanViewDropTarget() = default;

void PlanViewDropTarget::DragStarted(DragSession* session)
{
    impl_.reset(view_->CreateDropTargetImpl(session, this));
}

void PlanViewDropTarget::DragEnded()
{
    impl_.reset();
}
