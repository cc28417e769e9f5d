/*
 * Answers the attempt to drag an immovable activity with a box that gives the reason. The text is
 * chosen and measured once in the constructor; Begin captures the mouse, pins the cursor and shows
 * the box, MouseMove keeps the box beside the cursor, and the release of the button or a lost
 * capture ends it through Cancel, which undoes what Begin set up.
 */
#include "interaction/gestures/CanNotMoveScenario.h"

#include "core/projects/ProjectActivity.h"
#include "interaction/gestures/ClippedFocusRect.h"
#include "interaction/gestures/RowFeedback.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Gdi.h"
#include "views/planview/IPlanView.h"

CanNotMoveScenario::CanNotMoveScenario(IPlanView* view, ScenarioActivated* activation,
                                       ProjectActivity<Time>* activity)
    : Scenario(view, activation), activity_(activity)
{
    const std::string text = ReasonText(*activity_);
    info_.SetText(text);
    // Measured in the view window's own font.
    CWnd* window = view->GetWindow();
    if (const HDC dc = window->GetDC()) {
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &textSize_);
        window->ReleaseDC(dc);
    }
}

CanNotMoveScenario::~CanNotMoveScenario()
{
    // Deleted in the middle of the gesture, it ends as a cancel.
    if (begun_ && !cancelled_) Cancel();
}

std::string CanNotMoveScenario::ReasonText(ProjectActivity<Time>& activity)
{
    // The first reason that holds is the one shown, so a fixed activity with progress is reported
    // as fixed; the last text remains when none of the three checks applies.
    std::string text = "Activity cannot be moved ";
    text += "because ";
    if (activity.IsFixed())
        text += "its f\u00edxed";
    else if (activity.ProgressRef().HasProgress())
        text += "it has progress";
    else if (activity.MaterialStatusRef().IsOnSite())
        text += "Material on site";
    else
        text += "it exceeds the current view";
    return text;
}

int CanNotMoveScenario::Begin(UINT, int x, int y)
{
    IPlanView* view = GetView();
    view->CaptureMouse();
    begun_ = 1;
    CWnd* window = view->GetWindow();
    POINT at{x, y};
    window->ClientToScreen(&at);
    // The cursor is held on the pixels around the press.
    const RECT held{at.x - 1, at.y - 1, at.x + 1, at.y + 1};
    clip_ = std::make_unique<ClippedFocusRect>(window, held, held);
    info_.SetBox(RECT{0, 0, textSize_.cx, textSize_.cy});
    info_.Begin();
    return 1;
}

void CanNotMoveScenario::MouseMove(UINT, int x, int y)
{
    if (cancelled_) return;
    if (ViewLostCapture(GetView())) {
        Cancel();
        return;
    }
    // The box stands to the right of the cursor with its lower edge 4 below it: with a text 16
    // high and y at 100 it spans 88 to 104.
    info_.MoveTo(GetView()->GetWindow(), POINT{x + 24, y + 4 - textSize_.cy});
}

void CanNotMoveScenario::ButtonUp(UINT, int, int)
{
    if (!cancelled_) Cancel();
}

void CanNotMoveScenario::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    info_.End();
    clip_.reset();
    // The capture is given back only while the view still has it; after a loss it may belong to
    // another window.
    if (begun_ && !ViewLostCapture(GetView())) GetView()->ReleaseMouse();
}

Scenario* CreateCanNotMoveScenario(IPlanView* view, ScenarioActivated* activation,
                                   ProjectActivity<Time>* activity)
{
    return new CanNotMoveScenario(view, activation, activity);
}
