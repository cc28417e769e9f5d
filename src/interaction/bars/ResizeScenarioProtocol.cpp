/*
 * Holds the mouse capture from construction to deletion, starts and ends the info box, and passes
 * each event on to the derived class's Do methods.
 */
#include "interaction/bars/ResizeScenarioProtocol.h"

#include "views/planview/IPlanView.h"

namespace
{
constexpr RECT InfoBox{0, 0, 200, 14};
} // namespace

ResizeScenarioProtocol::ResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation)
    : Scenario(view, activation)
{
    view->CaptureMouse();
}

ResizeScenarioProtocol::~ResizeScenarioProtocol()
{
    GetView()->ReleaseMouse();
}

int ResizeScenarioProtocol::Begin(UINT flags, int x, int y)
{
    info_.SetBox(InfoBox);
    // Started before DoBegin, so the box is ready when the inner gesture begins.
    info_.Begin();
    return DoBegin(flags, x, y);
}

void ResizeScenarioProtocol::MouseMove(UINT flags, int x, int y)
{
    DoMouseMove(flags, x, y);
}

void ResizeScenarioProtocol::ButtonUp(UINT flags, int x, int y)
{
    DoButtonUp(flags, x, y);
    // Cancel ends the box itself, so it is not ended twice.
    if (!cancelled_) info_.End();
}

void ResizeScenarioProtocol::Cancel()
{
    DoCancel();
    cancelled_ = 1;
    info_.End();
}
