#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

class CWnd;
class Graphic;
class IPlanView;
class Scenario;
class ScenarioActivated;

// Turns a plan view's mouse messages into gestures: a left press asks the graphic under it for a
// scenario, the first move starts it, further moves feed it, the release ends it and Escape
// cancels it. Without a gesture it shows the context menu and runs the default command of a
// graphic, and sets the cursor and status-bar hint of the graphic under the mouse.
class ScenarioHandler
{
public:
    // Moves within this many milliseconds of the press do not start a gesture that asks for a delay.
    static constexpr long long startDelay = 80;

    explicit ScenarioHandler(IPlanView* view);
    ScenarioHandler(const ScenarioHandler&) = delete;
    ScenarioHandler& operator=(const ScenarioHandler&) = delete;
    // A gesture still armed or running when the view goes is cancelled.
    ~ScenarioHandler();

    // Takes the press object.
    void OnButtonDown(UINT flags, int x, int y, ScenarioActivated* press);
    void OnMouseMove(UINT flags, int x, int y);
    void OnButtonUp(UINT flags, int x, int y);
    // Escape, and also a lost mouse capture, a modal box or the view going: the gesture ends as a
    // cancel. Inside a call to the gesture the cancel waits until the call is back.
    void OnEscape();
    void OnRButtonDown(UINT flags, int x, int y);
    void OnRButtonUp(UINT, int, int) {}
    void OnLButtonDblClk(UINT flags, int x, int y);
    BOOL OnSetCursor(CWnd* window);

    Scenario* GetScenario() const { return scenario_; }
    // Inside one of the running gesture's handlers.
    int IsInGestureCall() const { return calling_; }
    Graphic* GetPressedGraphic() const { return pressed_; }

private:
    void DeleteScenario();
    void CancelScenario();
    // A cancel that came while the gesture was being called.
    void CancelIfPending();

    Scenario* scenario_ = nullptr;
    IPlanView* view_; // not owned
    HCURSOR defaultCursor_;
    POINT pressPoint_{};
    ScenarioActivated* press_ = nullptr;
    Graphic* pressed_ = nullptr; // not owned
    UINT pressFlags_ = 0;
    // Calls into the gesture on the stack; a scenario is never deleted under its own feet.
    int calling_ = 0;
    int cancelPending_ = 0;
};
