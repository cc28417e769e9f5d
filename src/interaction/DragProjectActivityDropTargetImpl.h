#pragma once

#include "dragdrop/IPlanViewDropTargetImpl.h"

class PlanViewDropTarget;
class IPlanView;

// The drop strategy of a dragged plan project activity. The activity's drag feedback, which
// proposes the new days, is not built yet: until it is, no place takes the activity.
class DragProjectActivityDropTargetImpl : public IPlanViewDropTargetImpl
{
public:
    DragProjectActivityDropTargetImpl(IPlanView* view, DragSession* session, PlanViewDropTarget* target)
        : view_(view), session_(session), target_(target)
    {
    }

    int Enter(CWnd*, DragSession*, POINT) override { return 0; }
    void Leave(CWnd*) override {}
    int Over(CWnd*, DragSession*, POINT) override { return 0; }
    Command* Drop(CWnd*, DragSession*, POINT) override { return nullptr; }

    IPlanView* GetView() const { return view_; }
    DragSession* GetSession() const { return session_; }
    PlanViewDropTarget* GetTarget() const { return target_; }

private:
    IPlanView* view_;           // not owned
    DragSession* session_;      // not owned
    PlanViewDropTarget* target_; // not owned
};
