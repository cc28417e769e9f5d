#pragma once

#include "app/PendingPosts.h"
#include "platform/mfc/CView.h"

// A plan pane that never changes the model inside its own input handlers: a gesture posts its command
// or event to the view's window and it runs when the message loop comes back. While one is pending the
// open plan is busy, which disables the plan-level menu commands.
class DeferredCommandView : public CView
{
    DECLARE_DYNAMIC(DeferredCommandView)
public:
    ~DeferredCommandView() override;

    // Takes the command; DoCommand runs it later.
    void PostCommand(Command* command);
    // Takes the event; it is published later, or deleted at once while no plan is attached.
    void PostEvent(Event* event);

    int IsPending() const { return pending_; }
    int IsDetached() const { return detached_; }
    void SetDetached(int detached) { detached_ = detached; }

protected:
    DeferredCommandView() = default;
    LRESULT OnExecuteCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnPostEventCommand(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetBusy(int busy);

    // What is posted and not yet handled; the view owns it until then, so a view destroyed with
    // messages still queued reclaims it.
    PendingPosts posted_;
    int pending_ = 0;
    int detached_ = 0;
};
