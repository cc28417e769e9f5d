#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/SplitScenarioBehaviour.h"

#include <memory>

template <class TimeT> class SplitProjectActivityGraphic;

// The split gesture from a bar's split marker: the marker goes, the cursor takes the split shape
// and keeps to the bar from the start of its second day to the start of its last one, and the
// release splits the activity at the day under the cursor. It runs its command at once, inside
// the release. An activity with no day strictly inside its range is not split.
template <class TimeT> class SplitProjectActivityScenario : public Scenario
{
public:
    SplitProjectActivityScenario(IPlanView* view, ScenarioActivated* activation,
                                 SplitProjectActivityGraphic<TimeT>* marker,
                                 ProjectActivity<TimeT>* activity);
    ~SplitProjectActivityScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    int GetSplitCursorId() const { return behaviour_->GetCursorId(); }
    // The cursor's clip while the gesture runs, in screen pixels.
    const RECT& GetClip() const { return clip_; }

private:
    void End();
    Day<TimeT> DayAt(int x, int y);

    std::unique_ptr<SplitScenarioBehaviour<TimeT>> behaviour_;
    ProjectActivity<TimeT>* activity_; // not owned
    HCURSOR splitCursor_ = nullptr;
    RECT savedClip_{};
    RECT clip_{};
    SplitProjectActivityGraphic<TimeT>* marker_; // owned by its bar until Begin deletes it
    int gridRow_ = 0;
    int begun_ = 0;
};

extern template class SplitProjectActivityScenario<Time>;
extern template class SplitProjectActivityScenario<TimeSpan>;
