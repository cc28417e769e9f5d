/*
 * Keeps hover tooltips away while a stamping mode lives and ends it in order: target left,
 * tooltips allowed again, cursor refreshed, and the protocol ended last.
 */
#include "interaction/StamperScenario.h"

#include "interaction/ScenarioActivated.h"
#include "platform/win/Input.h"
#include "views/IPlanView.h"

StamperScenario::StamperScenario(IPlanView* view)
    : view_(view), toolTipPreventer_(view->CreateLocalToolTipPreventer())
{
}

StamperScenario::~StamperScenario()
{
    tracker_.End();
    toolTipPreventer_.reset();
    // The window under the cursor sets its own cursor again.
    POINT cursor{};
    GetCursorPos(&cursor);
    SetCursorPos(static_cast<int>(cursor.x), static_cast<int>(cursor.y));
    protocol_.End();
}
