/*
 * Works out the marker's colour from the current time on each call, so the same point can change
 * colour as days pass.
 */
#include "graphics/decision-points/PlanDecisionPointGraphic.h"

#include "core/projects/DecisionWindowState.h"
#include "core/time/Time.h"
#include "platform/win/base/ColorRef.h"

COLORREF PlanDecisionPointGraphic::MarkerColour()
{
    switch (DecisionWindowState(*GetDecisionPoint(), Day<Time>(Time::Now()))) {
    case 0:
        return RGB(0, 255, 0);
    case 1:
        return RGB(255, 255, 0);
    default:
        return RGB(255, 0, 0);
    }
}
