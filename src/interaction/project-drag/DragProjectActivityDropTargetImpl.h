#pragma once

#include "core/framework/ModelForward.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/DropAnswer.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "interaction/gestures/ControlKeyClient.h"

#include <memory>

class DropProjectActivityShowWadiWadi;
class IPlanView;
class PlanItemDropTarget;
class PlanViewDropTarget;

// The drop strategy of a dragged plan project activity: a day-snapping frame shows where it would
// go, the plan row under the cursor decides, CTRL forces a refused drop, and the view scrolls every
// way. The frame's window lies over the view's cells, so the view's drop target is filed under that
// window while the drag lasts.
class DragProjectActivityDropTargetImpl : public IPlanViewDropTargetImpl
{
public:
    DragProjectActivityDropTargetImpl(IPlanView* view, DragSession* session, PlanViewDropTarget* target);
    ~DragProjectActivityDropTargetImpl() override;

    int Enter(CWnd* window, DragSession* session, POINT point) override;
    void Leave(CWnd* window) override;
    int Over(CWnd* window, DragSession* session, POINT point) override;
    Command* Drop(CWnd* window, DragSession* session, POINT point) override;
    int ForceAccept() override;
    void KeyF5() override {}
    void AfterScroll() override;
    void BeforeScroll() override;
    int MayScrollLeft() override { return 1; }
    int MayScrollRight() override { return 1; }
    int MayScrollUp() override { return 1; }
    int MayScrollDown() override { return 1; }

    void OnControlKeyDown() { control_ = 1; }
    void OnControlKeyUp() { control_ = 0; }

    IPlanView* GetView() const { return view_; }
    PlanViewDropTarget* GetTarget() const { return target_; }
    DropProjectActivityShowWadiWadi* GetFeedback() const { return feedback_.get(); }
    CWnd* GetFeedbackWindow() const { return feedbackWindow_; }
    const DropAnswer& GetLastAnswer() const { return last_; }

private:
    // The row part under a point of the feedback window, or null.
    std::unique_ptr<PlanItemDropTarget> RowTargetAt(POINT cell);

    ControlKeyClient<DragProjectActivityDropTargetImpl> controlKey_{this};
    std::unique_ptr<DropProjectActivityShowWadiWadi> feedback_;
    PlanViewDropTarget* target_; // not owned
    IPlanView* view_;            // not owned
    CWnd* feedbackWindow_ = nullptr;
    DropAnswer last_{0, 0};
    int control_ = 0;
    DragingProjectActivity<Time>* payload_; // the session's
};
