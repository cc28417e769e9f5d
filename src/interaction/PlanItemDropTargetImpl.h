#pragma once

#include "dragdrop/IPlanViewDropTargetImpl.h"

class IPlanView;

// The drop strategy of the drags that land on one plan row (assignments, duties, duty types,
// competences, employees): the row under the cursor decides through its drop handler and builds
// the command.
class PlanItemDropTargetImpl : public IPlanViewDropTargetImpl
{
public:
    explicit PlanItemDropTargetImpl(IPlanView* view) : view_(view) {}

    int Enter(CWnd* window, DragSession* session, POINT point) override;
    void Leave(CWnd*) override {}
    int Over(CWnd* window, DragSession* session, POINT point) override;
    Command* Drop(CWnd* window, DragSession* session, POINT point) override;

private:
    IPlanView* view_; // not owned
};

// Owned by the caller.
IPlanViewDropTargetImpl* CreatePlanItemDropTargetImpl(IPlanView* view, DragSession* session);
