#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

#include <memory>

class ClippedFocusRect;
class IPlanView;
class ScenarioActivated;

// One mouse gesture in a plan view, driven by the view's scenario handler: Begin at the first move,
// MouseMove while it runs, ButtonUp at the release or Cancel at Escape; then it is deleted. A gesture
// never runs its command itself: it hands it to the view's PostCommand.
class Scenario
{
public:
    // Takes the activation object, deleted with the scenario.
    Scenario(IPlanView* view, ScenarioActivated* activation);
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;
    virtual ~Scenario() = 0;

    // 0 refuses the gesture: it is deleted without any other call.
    virtual int Begin(UINT flags, int x, int y) = 0;
    virtual void MouseMove(UINT, int, int) {}
    virtual void ButtonUp(UINT, int, int) {}
    virtual void Cancel() {}
    virtual int GetCursorId() { return 0; }
    // Nonzero: the gesture does not start within 80 ms of the press.
    virtual int WantsStartDelay() { return 0; }
    // For a gesture that wraps resizes: whether the client point lies on this one's bar.
    virtual int ProtocolQuery(POINT*) { return 0; }
    // Hands over the gesture's focus rectangle, and with it the cursor clip; null for none.
    virtual std::unique_ptr<ClippedFocusRect> TakeProtocolResult();

    // While set, a button release does not end the gesture.
    int IsSticky() const { return sticky_; }
    void SetSticky(int sticky) { sticky_ = sticky; }
    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
    ScenarioActivated* activation_;
    int sticky_ = 0;
};
