#pragma once

#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "views/DropProjectBehaviour.h"

#include <memory>

class PlanViewDropTarget;
class IPlanView;

// The drop strategy of a whole dragged project: a project template (its grabbed activity's drag
// record) or a plan project (the record over its template copy); the behaviour decides whether the
// drop places a new project or moves the plan's activities. The frames that show the project's
// activities while it is dragged are not built yet: without them, no place takes the project.
class DragProjectDropTargetImpl : public IPlanViewDropTargetImpl
{
public:
    // Takes the behaviour.
    DragProjectDropTargetImpl(IPlanView* view, DragingProjectActivity<TimeSpan>* dragObject,
                              PlanViewDropTarget* target, DropProjectBehaviour* behaviour)
        : view_(view), dragObject_(dragObject), target_(target), behaviour_(behaviour)
    {
    }

    int Enter(CWnd*, DragSession*, POINT) override { return 1; }
    void Leave(CWnd*) override {}
    int Over(CWnd*, DragSession*, POINT) override { return 0; }
    Command* Drop(CWnd*, DragSession*, POINT) override { return nullptr; }

    IPlanView* GetView() const { return view_; }
    DragingProjectActivity<TimeSpan>* GetDragObject() const { return dragObject_; }
    PlanViewDropTarget* GetTarget() const { return target_; }
    DropProjectBehaviour* GetBehaviour() const { return behaviour_.get(); }

private:
    IPlanView* view_;                              // not owned
    DragingProjectActivity<TimeSpan>* dragObject_; // not owned
    PlanViewDropTarget* target_;                    // not owned
    std::unique_ptr<DropProjectBehaviour> behaviour_;
};
