#pragma once

#include "app/shell/CommandIds.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/StatusProgress.h"
#include "platform/mfc/CStatusBar.h"

#include <memory>
#include <string>

class CFrameWnd;
class CProgressCtrl;
class StatusBarFeedBackEvent;

// The main window's status bar: the message pane with gesture feedback and the progress of long work,
// and the "Changed" pane of the open plan.
class StatusBar : public CStatusBar, public EventSubscriber, public StatusProgressDisplay
{
public:
    StatusBar();
    ~StatusBar() override;

    BOOL Create(CFrameWnd* parent, DWORD style, UINT id);

    void SetProgressText(const char* caption) override;
    void BeginProgress(int lower, int upper) override;
    void StepProgress() override;
    void EndProgress() override;

    // The "Changed" pane follows the open plan's modified flag on every idle update.
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

    CProgressCtrl* GetProgressCtrl() const { return progress_.get(); }

private:
    void OnFeedBack(StatusBarFeedBackEvent* event);

    std::unique_ptr<CProgressCtrl> progress_;
    std::string caption_;
    int steps_ = 0;
    CFrameWnd* parent_ = nullptr;
};
