#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "dragdrop/DragingProjectActivity.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "interaction/project-drag/ShowWadiWadi.h"

#include <memory>

class DraggingProjectActivitySet;
class IPlanView;

// The frames of a whole dragged project: every activity laid out on the plan's task rows along its
// links from the grabbed one, moved only when the cursor reaches another day or row.
class DropProjectShowWadiWadi : public ShowWadiWadi
{
public:
    // The record is the grabbed template activity's: its activity and grab offset.
    DropProjectShowWadiWadi(IPlanView* view, DragingProjectActivity<TimeSpan>* payload);
    ~DropProjectShowWadiWadi() override;

    // The plan shows at least one task row.
    int HasItems() override;
    CWnd* FeedbackWindow() override;
    void Enter(CWnd* window, int x, int y) override;
    int Over(CWnd* window, int x, int y) override;
    void Leave(CWnd* window) override;
    void BeforeScroll() override;
    void AfterScroll() override;
    CompositeCommand* MakeCommand(DropProjectBehaviour* behaviour) override;
    PeekInfo* GetPeekRecord() override { return peek_; }

    DraggingProjectActivitySet* GetSet() const { return set_.get(); }
    const DragProjectCanvas& GetCanvas() const { return canvas_; }

private:
    // The day and the grid row under a point of the feedback window.
    void Evaluate(POINT point, Day<Time>& day, int& row);

    DragProjectCanvas canvas_;
    std::unique_ptr<DraggingProjectActivitySet> set_;
    IPlanView* view_;                           // not owned
    DragingProjectActivity<TimeSpan>* payload_; // not owned
    int over_ = 0;
    PeekInfo* peek_ = nullptr;
    Day<Time> storedDay_;
    int storedRow_ = -1;
    int lastAnswer_ = 0;
};
