#pragma once

#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "interaction/gestures/ControlKeyClient.h"
#include "interaction/project-drag/PeekTooltipClient.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <memory>

class DropProjectPeek;
class DropProjectShowWadiWadi;
class PlanViewDropTarget;
class IPlanView;

// The drop strategy of a whole dragged project: a project template (its grabbed activity's drag
// record) or a plan project (the record over its template copy); the behaviour decides whether the
// drop places a new project or moves the plan's activities. Every activity shows as a frame laid
// out along the project's links; CTRL takes the drop where the project does not fit, and F5 shows
// how much of it would find staff.
class DragProjectDropTargetImpl : public IPlanViewDropTargetImpl, public PeekTooltipClient
{
public:
    // Takes the behaviour.
    DragProjectDropTargetImpl(IPlanView* view, DragingProjectActivity<TimeSpan>* dragObject,
                              PlanViewDropTarget* target, DropProjectBehaviour* behaviour);
    ~DragProjectDropTargetImpl() override;

    int Enter(CWnd* window, DragSession* session, POINT point) override;
    void Leave(CWnd* window) override;
    int Over(CWnd* window, DragSession* session, POINT point) override;
    Command* Drop(CWnd* window, DragSession* session, POINT point) override;
    int ForceAccept() override;
    void KeyF5() override;
    void AfterScroll() override;
    void BeforeScroll() override;
    int MayScrollLeft() override { return 1; }
    int MayScrollRight() override { return 1; }
    int MayScrollUp() override { return 1; }
    int MayScrollDown() override { return 1; }

    // The feedback's record with the planned days as its base; null without a feedback.
    PeekInfo* GetInfo() override;

    void OnControlKeyDown() {}
    void OnControlKeyUp() {}

    IPlanView* GetView() const { return view_; }
    DragingProjectActivity<TimeSpan>* GetDragObject() const { return dragObject_; }
    PlanViewDropTarget* GetTarget() const { return target_; }
    DropProjectBehaviour* GetBehaviour() const { return behaviour_.get(); }
    DropProjectShowWadiWadi* GetFeedback() const { return feedback_.get(); }
    DropProjectPeek* GetPeek() const { return peek_.get(); }
    int GetPlannedDays() const { return plannedDays_; }

private:
    int ControlHeld() const;

    ControlKeyClient<DragProjectDropTargetImpl> controlKey_{this};
    std::unique_ptr<DropProjectShowWadiWadi> feedback_;
    std::unique_ptr<DropProjectBehaviour> behaviour_;
    PlanViewDropTarget* target_; // not owned
    IPlanView* view_;            // not owned
    CWnd* feedbackWindow_ = nullptr;
    std::unique_ptr<DropProjectPeek> peek_;
    int plannedDays_ = 0;
    DragingProjectActivity<TimeSpan>* dragObject_; // not owned
};
