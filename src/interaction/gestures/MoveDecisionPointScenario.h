#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"

#include <memory>

class ResizeDrawingWnd;
template <class TimeT> class DecisionPoint;
template <class TimeT> class DecisionPointGraphic;

// The drag of a decision-point marker along its row: the day where the decision window begins
// follows the cursor, which stays on the row's line, between the earliest day the activity itself
// may start on and the activity's last day. The box beside the cursor shows the distance to the
// activity start in days. Releasing on the day another point of the activity begins on merges the
// two; on any other new day the window moves there; on its own day nothing changes.
template <class TimeT> class MoveDecisionPointScenario : public Scenario, public ScrollCalculator
{
public:
    static constexpr int CursorId = 367;

    MoveDecisionPointScenario(IPlanView* view, ScenarioActivated* activation,
                              DecisionPointGraphic<TimeT>* marker);
    ~MoveDecisionPointScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    // The drag never starts the view's scrolling, but answers a scroller that runs.
    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override { return 0; }
    int ShouldScrollDown() override { return 0; }

    DecisionPoint<TimeT>* GetDecisionPoint() const { return point_; }
    int GetItemKey() const { return itemKey_; }
    const InfoDragCursor& GetInfoBox() const { return info_; }
    const Day<TimeT>& GetCurrentDay() const { return current_; }

private:
    // Keeps the cursor on the row's line within the days the window may begin on.
    void ConfineCursor(int y);
    Day<TimeT> DayAtPoint(int x, int y);
    int DaysFromActivityStart(const Day<TimeT>& day) const;
    // The box goes and the cursor gets its former clip back.
    void EndFeedback();
    RECT ShrunkCellArea();

    int itemKey_;
    DecisionPoint<TimeT>* point_; // not owned
    int cancelled_ = 0;
    int begun_ = 0;
    int ended_ = 0;
    Day<TimeT> current_{};
    Day<TimeT> shown_{};
    Day<TimeT> initial_{};
    RECT savedClip_{};
    HCURSOR dragCursor_;
    InfoDragCursor info_;
    std::unique_ptr<ResizeDrawingWnd> drawing_;
};

// The gesture a marker's press starts: the plan's or the template's by the marker's time type.
template <class TimeT>
MoveDecisionPointScenario<TimeT>* NewMoveDecisionPointScenario(IPlanView* view, ScenarioActivated* activation,
                                                               DecisionPointGraphic<TimeT>* marker);

extern template class MoveDecisionPointScenario<Time>;
extern template class MoveDecisionPointScenario<TimeSpan>;
