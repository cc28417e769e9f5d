#pragma once

#include "core/framework/SimpleString.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"

#include <memory>

class IPlanView;
class PlanItemDropTarget;

// Drops on single plan rows (pieces, duties, duty types, competences, employees): the row under
// the cursor decides through its drop handlers, while a text naming the dragged object follows
// the cursor. Rows scroll only vertically meanwhile.
class PlanItemDropTargetImpl : public IPlanViewDropTargetImpl
{
public:
    PlanItemDropTargetImpl(IPlanView* view, DragSession* session);

    int Enter(CWnd* window, DragSession* session, POINT point) override;
    void Leave(CWnd* window) override;
    int Over(CWnd* window, DragSession* session, POINT point) override;
    Command* Drop(CWnd* window, DragSession* session, POINT point) override;
    int ForceAccept() override { return 0; }
    void KeyF5() override {}
    void AfterScroll() override {}
    void BeforeScroll() override {}
    int MayScrollLeft() override { return 0; }
    int MayScrollRight() override { return 0; }
    int MayScrollUp() override { return 1; }
    int MayScrollDown() override { return 1; }

    const char* GetDragText() const { return dragText_.Chars(); }
    // The row part under a client point of the view, owned by the caller, or null.
    std::unique_ptr<PlanItemDropTarget> FindRowTarget(POINT client);

private:
    IPlanView* view_; // not owned
    SimpleString dragText_;
};

// The row part under a client point of the view, owned by the caller, or null: over the row
// headers the row is found one column width further right.
std::unique_ptr<PlanItemDropTarget> PlanRowDropTargetAt(IPlanView* view, POINT client);

// The caller owns the implementation.
IPlanViewDropTargetImpl* CreatePlanItemDropTargetImpl(IPlanView* view, DragSession* session);
