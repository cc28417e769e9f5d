/*
 * Sets the order in which stamping ends: the target hears first, then tooltips return, the cursor
 * resets and the protocol ends last.
 */
#include "interaction/stamping/StamperScenario.h"

#include "interaction/gestures/ScenarioActivated.h"
#include "views/planview/IPlanView.h"

StamperScenario::StamperScenario(IPlanView* view)
    : view_(view), toolTipPreventer_(view->CreateLocalToolTipPreventer())
{
    StamperInput::ResetCursorPosition();
}

StamperScenario::~StamperScenario()
{
    input_.LeaveTarget();
    toolTipPreventer_.reset();
    StamperInput::ResetCursorPosition();
    protocol_.End();
}
