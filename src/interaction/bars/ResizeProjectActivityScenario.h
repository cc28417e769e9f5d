#pragma once

#include "commands/activity-dates/MovingProject.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/ControlKeyClient.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"
#include "interaction/gestures/TabKeyClient.h"

#include <map>
#include <memory>
#include <vector>

class Command;
class CWnd;
class Graphic;

// Drags the start or the end of a project activity bar to another day. The activities that the
// new edge pushes along their zero-gap constraints follow as XOR frames; their plan items are off
// their rows while the gesture runs, so that the rows' placement test does not see them. At the
// release one composite command resizes the activity and moves the pushed ones. SHIFT counts
// calendar days, TAB at the start leaves the linked activities alone, CTRL forces a refused result
// and Escape cancels. This is the template gesture; the plan's derives from it.
template <class TimeT> class ResizeProjectActivityScenario : public Scenario, public ScrollCalculator
{
public:
    using Days = Range<Day<TimeT>>;
    using ActivityT = ProjectActivity<TimeT>;

    ResizeProjectActivityScenario(IPlanView* view, ScenarioActivated* activation, Graphic* bar,
                                  ActivityT* activity);
    // Deleted while it runs, it ends as a cancel, so that every plan item is back in its row.
    ~ResizeProjectActivityScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;
    int GetCursorId() override;

    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override { return 0; }
    int ShouldScrollDown() override { return 0; }
    void BeforeScroll() override { ShowFrames(0); }
    void AfterScroll() override { ShowFrames(1); }

    void OnTabKeyDown() {}
    void OnTabKeyUp() {}
    void OnControlKeyDown();
    void OnControlKeyUp();

    int IsStartEdge() const { return startEdge_; }
    int IsAccepted() const { return accepted_; }
    int RespectsRelations() const { return respectRelations_; }
    const TimeT& GetCurrent() const { return current_; }
    const InfoDragCursor& GetInfoBox() const { return info_; }
    // The day range the dragged activity would get now.
    Days GetNewRange() const;

protected:
    // The midnight nearest to the point (view client coordinates), the earlier one on a tie.
    TimeT BoundaryAt(int x, int y);
    ActivityT* GetActivity() const { return activity_; }

    // The edge a press at the boundary drags: here only an exact start drags the start.
    virtual int ChooseStartEdge(const Days& range, TimeT& current);
    // Whether this step counts every calendar day: here SHIFT as it is now.
    virtual int CountsAllDays();
    // Before the graph is built and after it is gone.
    virtual void Prepare() {}
    virtual void Unprepare() {}
    // The window the frames and the box are drawn on, and where its client origin lies in the view.
    virtual CWnd* DrawingWindow();
    virtual POINT DrawingOrigin() { return POINT{0, 0}; }
    // The area the clip stays in, in view client coordinates.
    virtual RECT ClipBounds();
    // The gesture holds the mouse itself here; the plan's drawing window holds it there.
    virtual void TakeMouse();
    virtual void GiveMouseBack();

    // How the activities are placed while the gesture runs. Here a graph of the project's
    // activities takes the plan items off their rows, places the new range and pushes along the
    // links on the dragged edge's side.
    virtual void StartPlacing();
    // Places the range; 1 when it and everything it pushes fit.
    virtual int PlaceStep(const Days& range);
    // Takes the frames away for a scroll, or shows them again after it.
    virtual void ShowFrames(int show) { DrawFrames(show); }
    // The resized activity's frame now, in view client coordinates.
    virtual RECT ResizedFrame() { return FrameOf(activity_); }
    // Whether every activity the last step placed got all of its days.
    virtual int PlacementComplete() const { return !graph_ || graph_->IsComplete(); }
    // Ends the placing, every plan item back in its row; a commit answers the command that
    // carries the result out, else nothing. A cancel takes the frames away first.
    virtual Command* FinishPlacing(int commit, int cancelled);

    int pressFlags_ = 0;
    // Where the press was, in view client coordinates.
    POINT pressPoint_{};

private:
    void SetClip(int y);
    void Step();
    void DrawFrames(int show);
    RECT FrameOf(const ActivityT* activity);
    int DayChange() const;
    Command* End(int commit, int cancelled);
    // CTRL is held and forces the result: never one whose walk lost days.
    int Forced() const;

    TabKeyClient<ResizeProjectActivityScenario> tabClient_;
    ControlKeyClient<ResizeProjectActivityScenario> ctrlClient_;
    int itemKey_;
    ActivityT* activity_; // not owned
    std::unique_ptr<MovingProject<TimeT>> graph_;
    int begun_ = 0;
    int ended_ = 0;
    int startEdge_ = 0;
    int respectRelations_ = 1;
    TimeT current_{};
    TimeT previous_{};
    int accepted_ = 0;
    int countAllDays_ = 0;
    int earlier_ = 0;
    int later_ = 0;
    Days startRange_;
    RECT savedClip_{};
    InfoDragCursor info_;
    // The frame each activity shows now.
    std::map<const ActivityT*, RECT> frames_;
};

extern template class ResizeProjectActivityScenario<Time>;
extern template class ResizeProjectActivityScenario<TimeSpan>;
