#pragma once

#include "dragdrop/IPlanViewDropTargetImpl.h"

class IPlanView;

// Drops on the rows of a plan view: the row under the point answers through its drop protocol
// with the drag's kind and payload at the row-relative point.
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

// The caller owns the implementation.
IPlanViewDropTargetImpl* CreatePlanItemDropTargetImpl(IPlanView* view, DragSession* session);
