#pragma once

#include "commands/plan-items/RefusedPlanItems.h"
#include "core/framework/ModelForward.h"
#include "dragdrop/DragingProjectActivity.h"
#include "interaction/project-drag/ShowWadiWadi.h"
#include "platform/win/base/Geometry.h"

#include <memory>

class DragDrawingWnd;
class DropProjectActivityShowWadiWadiInitializer;
class IPlanView;

// The frame of one dragged plan activity: it follows the mouse up and down and snaps to whole
// days, keeping the activity's working days (all days while SHIFT is held) around the grabbed
// day, and writes the days it proposes into the drag record, where the rows read them.
class DropProjectActivityShowWadiWadi : public ShowWadiWadi
{
public:
    DropProjectActivityShowWadiWadi(IPlanView* view, DragingProjectActivity<Time>* payload);
    ~DropProjectActivityShowWadiWadi() override;

    CWnd* FeedbackWindow() override;
    void Enter(CWnd*, int, int) override {}
    // Always yes: the rows decide.
    int Over(CWnd* window, int x, int y) override;
    void Leave(CWnd* window) override;
    // An ordinary activity's plan items go back to their row before the drop's command runs.
    void Release() override;
    void BeforeScroll() override;
    void AfterScroll() override;

    // For the initializers.
    DragingProjectActivity<Time>* GetPayload() const { return payload_; }
    IPlanView* GetView() const { return view_; }
    // The bars the initializer could not put back, owned until the feedback goes: then a command
    // posted after the drop's (which may name them) frees them.
    void KeepRefused(RefusedPlanItems<Time>&& refused) { refused_.Take(std::move(refused)); }
    void SetDays(int before, int from)
    {
        daysBefore_ = before;
        daysFrom_ = from;
    }
    void SetBand(int top, int bottom)
    {
        top_ = top;
        bottom_ = bottom;
    }
    void SetInitializer(DropProjectActivityShowWadiWadiInitializer* initializer);

    int GetRowKey() const { return rowKey_; }
    int IsDrawn() const { return drawn_; }
    const RECT& GetFrame() const { return frame_; }
    int GetDaysBefore() const { return daysBefore_; }
    int GetDaysFrom() const { return daysFrom_; }
    DropProjectActivityShowWadiWadiInitializer* GetInitializer() const { return initializer_.get(); }

private:
    void ComputeFrame();
    void MoveFrameTo(POINT point);
    void SnapRangeTo(POINT point);
    void Toggle();

    IPlanView* view_;                       // not owned
    RefusedPlanItems<Time> refused_;
    DragingProjectActivity<Time>* payload_; // not owned
    int rowKey_ = -1;
    int drawn_ = 0;
    int placed_ = 0;
    RECT frame_{};
    POINT last_{};
    int daysBefore_ = 0;
    int daysFrom_ = 0;
    int top_ = 40;
    int bottom_ = 75;
    std::unique_ptr<DropProjectActivityShowWadiWadiInitializer> initializer_;
    std::unique_ptr<DragDrawingWnd> window_;
};
