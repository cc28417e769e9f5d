#pragma once

#include "platform/win/WinTypes.h"

class IPlanView;
class ScenarioActivated;

// A stamping mode of a plan view: while installed (IPlanView::SetStamper), the view hands it its
// presses, moves and releases with row-relative points instead of starting gestures. The view's
// hover tooltips stay away while it lives.
class StamperScenario
{
public:
    explicit StamperScenario(IPlanView* view);
    StamperScenario(const StamperScenario&) = delete;
    StamperScenario& operator=(const StamperScenario&) = delete;
    virtual ~StamperScenario();

    virtual int StampQuery(int) { return 0; }
    // The view calls it right before it deletes the stamper at the end of the mode.
    virtual void EndStamping() = 0;

    virtual void OnButtonDown(UINT, int, int) {}
    virtual void OnMouseMove(UINT, int, int) {}
    virtual void OnButtonUp(UINT, int, int) {}

    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
    ScenarioActivated* toolTipPreventer_;
};
