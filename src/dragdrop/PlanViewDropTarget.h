#pragma once

#include "dragdrop/KeyFiveClient.h"
#include "dragdrop/ZQDropTarget.h"

#include <memory>

class DropTargetScrollCalculator;
class IPlanView;
class IPlanViewDropTargetImpl;

// A plan view as a drop target. It knows no drag kinds: when a drag starts it asks the view for the
// strategy of the kind and forwards the loop's calls to it, and around that it scrolls the view,
// keeps the view busy during a drop, posts the drop's command to the view and passes F5 on.
class PlanViewDropTarget : public ZQDropTarget
{
public:
    explicit PlanViewDropTarget(IPlanView* view);
    ~PlanViewDropTarget() override;

    void DragStarted(DragSession* session) override;
    int DragEnter(CWnd* window, DragSession* session, POINT point) override;
    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;
    int Drop(CWnd* window, DragSession* session, POINT point) override;
    void DragEnded() override;
    int ForceAccept() override;

    // Forwarders of the F5 client and the scroll calculator; nothing or 0 outside a drag.
    void KeyF5();
    void BeforeScroll();
    void AfterScroll();
    int MayScrollLeft();
    int MayScrollRight();
    int MayScrollUp();
    int MayScrollDown();

    IPlanView* GetView() const { return view_; }
    IPlanViewDropTargetImpl* GetImpl() const { return impl_.get(); }

private:
    KeyFiveClient<PlanViewDropTarget> keyFive_{this};
    IPlanView* view_; // not owned
    std::unique_ptr<DropTargetScrollCalculator> scroll_;
    std::unique_ptr<IPlanViewDropTargetImpl> impl_;
};
