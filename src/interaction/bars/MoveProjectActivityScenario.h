#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/bars/MovingProjectActivitySet.h"
#include "interaction/gestures/ControlKeyClient.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"
#include "interaction/gestures/TabKeyClient.h"

#include <memory>

class Graphic;

// Moves a project activity bar in time by whole days, its linked activities following unless TAB
// was held at the start. The cursor stays on its pixel line within the days the set allows;
// non-working days are stepped over unless SHIFT is held. The release makes one undo step of
// every changed activity; when an activity cannot be placed nothing happens, unless CTRL is held,
// which turns the ones that do not fit into Abes. Escape commits nothing.
template <class TimeT> class MoveProjectActivityScenario : public Scenario, public ScrollCalculator
{
public:
    static constexpr int kBlockedCursor = 308;
    static constexpr int kMoveCursor = 211;
    static constexpr int kRefusedCursorId = 262;

    MoveProjectActivityScenario(IPlanView* view, ScenarioActivated* activation, Graphic* graphic,
                                ProjectActivity<TimeT>* activity);
    ~MoveProjectActivityScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;
    int GetCursorId() override;

    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override { return 0; }
    int ShouldScrollDown() override { return 0; }
    void BeforeScroll() override;
    void AfterScroll() override;

    void OnTabKeyDown() {}
    void OnTabKeyUp() {}
    void OnControlKeyDown();
    void OnControlKeyUp();

    MovingProjectActivitySet<TimeT>* GetSet() const { return set_.get(); }
    const InfoDragCursor& GetInfoBox() const { return info_; }
    int IsAllowed() const { return allowed_; }
    const Day<TimeT>& GetPressDay() const { return pressDay_; }

private:
    Day<TimeT> DayUnder(int x, int y);
    int CursorX() const;
    void ConfineCursor(int x, int y);
    // Takes the feedback away and gives the cursor and the mouse back.
    void End();
    void Commit();
    // CTRL is held and forces the drop: never one whose walk lost days.
    int Forced();

    TabKeyClient<MoveProjectActivityScenario> tab_;
    ControlKeyClient<MoveProjectActivityScenario> control_;
    std::unique_ptr<MovingProjectActivitySet<TimeT>> set_;
    ProjectActivity<TimeT>* activity_; // not owned
    Day<TimeT> pressDay_;
    Day<TimeT> currentDay_;
    Day<TimeT> lastDay_;
    RECT savedClip_{};
    int rowKey_;
    int cancelled_ = 0;
    int allowed_ = 1;
    int running_ = 0;
    InfoDragCursor info_;
};

// The move of a press on a project bar or an Abe bar of a plan or a template, for the view's
// scenario handler, which owns it.
template <class TimeT>
MoveProjectActivityScenario<TimeT>*
NewMoveProjectActivityScenario(IPlanView* view, ScenarioActivated* activation, Graphic* bar,
                               ProjectActivity<TimeT>* activity)
{
    return new MoveProjectActivityScenario<TimeT>(view, activation, bar, activity);
}

extern template class MoveProjectActivityScenario<Time>;
extern template class MoveProjectActivityScenario<TimeSpan>;
