#pragma once

#include "dragdrop/DropTargetContext.h"

#include <memory>

class DragSession;
class IPlanView;
class IPlanViewDropTargetImpl;

// A plan view as a drop target: when a drag starts it asks the view for the strategy of the drag's
// kind and keeps it until the drag ends.
class PlanViewDropTarget : public DropTargetContext
{
public:
    explicit PlanViewDropTarget(IPlanView* view);
    ~PlanViewDropTarget() override;

    void DragStarted(DragSession* session);
    void DragEnded();

    IPlanView* GetView() const { return view_; }
    IPlanViewDropTargetImpl* GetImpl() const { return impl_.get(); }

private:
    IPlanView* view_; // not owned
    std::unique_ptr<IPlanViewDropTargetImpl> impl_;
};
