/*
 * Runs a plan item's resize and its assigned piece's resize as one gesture. The constructor
 * prepares both and merges their frames into one; moves and the release then go to just one of
 * them, chosen by whether the mouse is on the piece's bar. Both share the info box inherited from
 * the protocol base.
 */
#include "interaction/bars/ComplexResizeScenario.h"

#include "interaction/gestures/ClippedFocusRect.h"
#include "platform/win/base/Rect.h"

ComplexResizeScenario::ComplexResizeScenario(IPlanView* view, ScenarioActivated* activation,
                                             ResizeScenarioBase* planItem, ResizeScenarioBase* assignment,
                                             int x, int y)
    : ResizeScenarioProtocol(view, activation), planItem_(planItem), assignment_(assignment)
{
    planItem_->SetInfoBox(&GetInfoBox());
    assignment_->SetInfoBox(&GetInfoBox());
    // Each frame is taken down before the next goes up, so that the inverted frames do not mix.
    planItem_->Prepare(x, y);
    std::unique_ptr<ClippedFocusRect> first(planItem_->TakeProtocolResult());
    CWnd* window = first ? first->GetWindow() : nullptr;
    // The rectangles are copied out because the frame that holds them is destroyed before the
    // second gesture is prepared.
    RECT focus = first ? first->GetFocusRect() : RECT{};
    RECT clip = first ? first->GetClipRect() : RECT{};
    first.reset();
    assignment_->Prepare(x, y);
    std::unique_ptr<ClippedFocusRect> second(assignment_->TakeProtocolResult());
    if (second) {
        if (!window) {
            window = second->GetWindow();
            focus = second->GetFocusRect();
            clip = second->GetClipRect();
        } else {
            // The merged frame is the smallest one holding both: horizontal extents 10 to 50 and
            // 40 to 90 give 10 to 90.
            UnionRect(&focus, &focus, &second->GetFocusRect());
            UnionRect(&clip, &clip, &second->GetClipRect());
        }
    }
    second.reset();
    if (window) focus_ = std::make_unique<ClippedFocusRect>(window, focus, clip);
}

ComplexResizeScenario::~ComplexResizeScenario()
{
    focus_.reset();
    planItem_.reset();
    assignment_.reset();
}

bool ComplexResizeScenario::OnAssignment(int x, int y)
{
    POINT point{x, y};
    return assignment_->ProtocolQuery(&point) != 0;
}

int ComplexResizeScenario::DoBegin(UINT flags, int x, int y)
{
    // Both begin at the press, since either may turn out to be the one that finishes.
    planItem_->Begin(flags, x, y);
    assignment_->Begin(flags, x, y);
    return 1;
}

void ComplexResizeScenario::DoMouseMove(UINT flags, int x, int y)
{
    if (OnAssignment(x, y))
        assignment_->MouseMove(flags, x, y);
    else
        planItem_->MouseMove(flags, x, y);
}

void ComplexResizeScenario::DoButtonUp(UINT flags, int x, int y)
{
    // The release point alone decides, not the last move: letting go on the bar finishes the
    // piece's resize even after the mouse had been off it.
    if (OnAssignment(x, y)) {
        assignment_->ButtonUp(flags, x, y);
        planItem_->Cancel();
    } else {
        planItem_->ButtonUp(flags, x, y);
        assignment_->Cancel();
    }
}

void ComplexResizeScenario::DoCancel()
{
    planItem_->Cancel();
    assignment_->Cancel();
}
