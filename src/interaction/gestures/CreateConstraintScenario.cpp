/*
 * Runs a rubber-band drag in client coordinates. Begin captures the mouse and fixes the start; a
 * move redraws the line and asks AcceptConstraint about the graphic under the cursor to choose the
 * cursor shape. ButtonUp clears the line, looks up the target again and posts what
 * ConfigureConstraintCommand builds, while Cancel only cleans up. The flags started_ and drawn_
 * keep capture and release, and drawing and erasing, in pairs.
 */
#include "interaction/gestures/CreateConstraintScenario.h"

#include "core/framework/Command.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/InteractionCursors.h"
#include "interaction/gestures/AcceptConstraint.h"
#include "interaction/gestures/ConfigureConstraintCommand.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "views/planview/IPlanView.h"

namespace
{
constexpr int AcceptCursorId = 311;
constexpr int DenyCursorId = 312;
} // namespace

template <class TimeT>
CreateConstraintScenario<TimeT>::CreateConstraintScenario(IPlanView* view, ScenarioActivated* activation,
                                                          ProjectActivity<TimeT>* source)
    : Scenario(view, activation), source_(source)
{
    acceptCursor_ = LoadInteractionCursor(AcceptCursorId);
    denyCursor_ = LoadInteractionCursor(DenyCursorId);
}

template <class TimeT> void CreateConstraintScenario<TimeT>::ToggleLine()
{
    CClientDC dc(GetView()->GetWindow());
    const HGDIOBJ pen = dc.SelectStockObject(WHITE_PEN);
    // XOR with a white pen inverts the pixels, so a second pass over the same two points restores
    // them.
    const int rop = dc.SetROP2(R2_XORPEN);
    dc.MoveTo(start_);
    dc.LineTo(end_);
    dc.SetROP2(rop);
    if (pen) dc.SelectObject(pen);
}

template <class TimeT> int CreateConstraintScenario<TimeT>::Begin(UINT, int x, int y)
{
    started_ = 1;
    GetView()->CaptureMouse();
    start_ = end_ = POINT{x, y};
    return 1;
}

template <class TimeT> Graphic* CreateConstraintScenario<TimeT>::FindTarget(POINT point)
{
    Graphic* graphic = GetView()->GetPicture()->FindGraphicAt(point);
    if (!graphic) return nullptr;
    return AcceptConstraint<TimeT>(graphic, source_).GetResult();
}

template <class TimeT> void CreateConstraintScenario<TimeT>::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !started_) return;
    // The old line must go before end_ changes, because ToggleLine can only erase what lies
    // between the stored points.
    if (drawn_) ToggleLine();
    end_ = POINT{x, y};
    ToggleLine();
    drawn_ = 1;
    target_ = FindTarget(end_);
    shown_ = target_ ? acceptCursor_ : denyCursor_;
    SetCursor(shown_);
}

template <class TimeT> void CreateConstraintScenario<TimeT>::ButtonUp(UINT, int x, int y)
{
    if (cancelled_ || !started_) return;
    if (drawn_) ToggleLine();
    drawn_ = 0;
    // Moves and releases that come after this are ignored until another Begin.
    started_ = 0;
    GetView()->ReleaseMouse();
    // Found again where the button came up: the rows may have been drawn anew since the last move.
    target_ = FindTarget(POINT{x, y});
    if (!target_) return;
    // Even an accepted target can give no command, and then nothing is posted.
    if (std::unique_ptr<Command> command = ConfigureConstraintCommand<TimeT>(target_, source_).TakeResult())
        GetView()->PostCommand(command.release());
}

template <class TimeT> void CreateConstraintScenario<TimeT>::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    if (drawn_) ToggleLine();
    drawn_ = 0;
    if (started_) GetView()->ReleaseMouse();
    started_ = 0;
}

template class CreateConstraintScenario<Time>;
template class CreateConstraintScenario<TimeSpan>;
