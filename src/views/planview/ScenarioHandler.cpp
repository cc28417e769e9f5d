/*
 * Turns the mouse messages of a view into the life of one gesture. A press finds the graphic and
 * lets it make the scenario, a later move begins it, further moves feed it and the release ends
 * it. Calls into the scenario are counted, so an escape that arrives during one is only noted and
 * carried out after the call returns. The timing is one static record shared by all handlers,
 * while the scenario and the press object belong to each handler.
 */
#include "views/planview/ScenarioHandler.h"

#include "graphics/Graphic.h"
#include "graphics/menus/RunDefaultPopupMenuCommand.h"
#include "graphics/menus/ShowGraphicPopupMenu.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScenarioActivated.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/planview/CursorStatusBarFeedBack.h"
#include "views/planview/IPlanView.h"
#include "views/planview/OnPreLeftButtonDown.h"

#include <chrono>
#include <utility>

namespace
{
// One gesture runs at a time in the whole program, so its timing is shared by every view.
struct GestureStart {
    long long pressTime = 0;
    int startPending = 0;
    int started = 0;
};

GestureStart& Gesture()
{
    static GestureStart gesture;
    return gesture;
}

// Counts a call into the gesture for as long as it runs.
class InCall
{
public:
    // A depth rather than a flag, so that when calls nest, the end of the inner one does not make
    // the outer look finished.
    explicit InCall(int& depth) : depth_(depth) { ++depth_; }
    InCall(const InCall&) = delete;
    InCall& operator=(const InCall&) = delete;
    ~InCall() { --depth_; }

private:
    int& depth_;
};

long long Milliseconds()
{
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so the delay stays true.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

ScenarioHandler::ScenarioHandler(IPlanView* view)
    : view_(view), defaultCursor_(LoadCursor(nullptr, IDC_ARROW))
{
}

ScenarioHandler::~ScenarioHandler()
{
    if (scenario_) CancelScenario();
    delete std::exchange(press_, nullptr);
}

void ScenarioHandler::DeleteScenario()
{
    // The member is null before the destructor runs, so a call that comes back in meanwhile finds
    // no gesture to delete again.
    delete std::exchange(scenario_, nullptr);
    // Whatever the gesture did to the capture on its way out was its own.
    cancelPending_ = 0;
}

void ScenarioHandler::CancelScenario()
{
    {
        // Should Cancel lead back to OnEscape, the count makes that only set the flag instead of
        // cancelling twice.
        InCall call(calling_);
        scenario_->Cancel();
    }
    DeleteScenario();
}

void ScenarioHandler::CancelIfPending()
{
    if (cancelPending_ && !calling_) OnEscape();
}

void ScenarioHandler::OnButtonDown(UINT flags, int x, int y, ScenarioActivated* press)
{
    // A sticky gesture may be inside a loop of its own: it is not replaced under its feet.
    if (scenario_ && scenario_->IsSticky()) {
        delete press;
        return;
    }
    ClearSelection();
    PlanViewPicture* picture = view_->GetPicture();
    Graphic* graphic = picture->FindGraphicAt(POINT{x, y});
    if (!graphic) {
        delete press;
        return;
    }
    pressed_ = graphic;
    OnPreLeftButtonDown preDown(picture);
    graphic->Accept(&preDown);
    pressPoint_ = POINT{x, y};
    // A press object left from a press without release goes now.
    delete std::exchange(press_, press);
    pressFlags_ = flags;
    DeleteScenario();
    {
        // A gesture that takes the mouse while it sets itself up does not cancel itself.
        InCall call(calling_);
        scenario_ = GraphicBubbleButtonDown(graphic, flags, pressPoint_, view_, press_);
    }
    cancelPending_ = 0;
    // With a scenario, the handler gives up the press object; without one it keeps it until the
    // release, an escape or the next press deletes it.
    if (scenario_) press_ = nullptr;
    SelectionHandler::Instance().Select(view_->GetWindow(), graphic);
    GestureStart& gesture = Gesture();
    gesture.pressTime = Milliseconds();
    gesture.startPending = 1;
    gesture.started = 0;
}

void ScenarioHandler::OnMouseMove(UINT flags, int x, int y)
{
    if (!scenario_) return;
    GestureStart& gesture = Gesture();
    // Moves within the delay are dropped, not stored; the first one after it begins the gesture.
    if (scenario_->WantsStartDelay() && Milliseconds() - gesture.pressTime < startDelay) return;
    if (gesture.startPending) {
        gesture.startPending = 0;
        gesture.started = 1;
        int begun = 0;
        {
            InCall call(calling_);
            // Begin gets the flags and point of the press, not of this move; the same move then
            // goes on to MouseMove below.
            begun = scenario_->Begin(pressFlags_, pressPoint_.x, pressPoint_.y);
        }
        if (!begun) {
            DeleteScenario();
            gesture.started = 0;
            return;
        }
        CancelIfPending();
    }
    // Checked again because the pending cancel above may have deleted the scenario.
    if (gesture.started && scenario_) {
        {
            InCall call(calling_);
            scenario_->MouseMove(flags, x, y);
        }
        CancelIfPending();
    }
}

void ScenarioHandler::OnButtonUp(UINT flags, int x, int y)
{
    GestureStart& gesture = Gesture();
    if (scenario_) {
        // A sticky gesture outlives the release, and its pending start stays set, so a later move
        // can still begin it.
        if (scenario_->IsSticky()) return;
        // A click without a move that began the gesture deletes the scenario without telling it of
        // the release.
        if (gesture.started) {
            InCall call(calling_);
            scenario_->ButtonUp(flags, x, y);
        }
        // This also drops an escape noted during ButtonUp, since the gesture has already run to
        // its end.
        DeleteScenario();
        gesture.started = 0;
    }
    delete std::exchange(press_, nullptr);
    gesture.startPending = 0;
}

void ScenarioHandler::OnEscape()
{
    // The graphic may go with the view's rows right after this.
    pressed_ = nullptr;
    // Deleting the scenario now would destroy it while one of its own methods is still running.
    if (calling_) {
        cancelPending_ = 1;
        return;
    }
    cancelPending_ = 0;
    if (scenario_) CancelScenario();
    delete std::exchange(press_, nullptr);
}

void ScenarioHandler::OnRButtonDown(UINT, int x, int y)
{
    if (scenario_) return;
    const POINT point{x, y};
    if (Graphic* graphic = view_->GetPicture()->FindGraphicAt(point))
        ShowGraphicPopupMenu(graphic, point, view_->GetPopupMenuRegistry());
}

void ScenarioHandler::OnLButtonDblClk(UINT, int x, int y)
{
    Graphic* graphic = view_->GetPicture()->FindGraphicAt(POINT{x, y});
    if (!graphic) return;
    SelectionHandler::Instance().Select(view_->GetWindow(), graphic);
    RunDefaultPopupMenuCommand(graphic);
}

BOOL ScenarioHandler::OnSetCursor(CWnd* window)
{
    // TRUE stops default handling, so the cursor stays as it is while a gesture exists.
    if (scenario_) return TRUE;
    POINT point{};
    GetCursorPos(&point);
    window->ScreenToClient(&point);
    int id = 0;
    if (Graphic* graphic = view_->GetPicture()->FindGraphicAt(point))
        id = GraphicBubbleCursorId(graphic, point);
    SetCursor(id ? LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id & 0xFFFF)) : defaultCursor_);
    CursorStatusBarFeedBack::Instance().Update(id, view_);
    return TRUE;
}
