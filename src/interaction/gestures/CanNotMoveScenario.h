#pragma once

#include "core/framework/ModelForward.h"
#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/Scenario.h"

#include <memory>
#include <string>

template <class TimeT> class ProjectActivity;

// The gesture of a press on a project activity that may not be moved: the cursor is held where it
// was pressed and a box beside it says why. It changes nothing; a release or Escape ends it.
class CanNotMoveScenario : public Scenario
{
public:
    CanNotMoveScenario(IPlanView* view, ScenarioActivated* activation, ProjectActivity<Time>* activity);
    ~CanNotMoveScenario() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    // "Activity cannot be moved because " and the first reason that holds for the activity.
    static std::string ReasonText(ProjectActivity<Time>& activity);

    const InfoDragCursor& GetInfoBox() const { return info_; }
    const ClippedFocusRect* GetClip() const { return clip_.get(); }
    int IsCancelled() const { return cancelled_; }

private:
    ProjectActivity<Time>* activity_; // not owned
    int cancelled_ = 0;
    int begun_ = 0;
    InfoDragCursor info_;
    std::unique_ptr<ClippedFocusRect> clip_;
    SIZE textSize_{};
};

// The gesture a press on an activity starts when the activity's movability test says no.
Scenario* CreateCanNotMoveScenario(IPlanView* view, ScenarioActivated* activation,
                                   ProjectActivity<Time>* activity);
