/*
 * Holds a gesture's view and activation object, deletes the latter with the gesture, and by
 * default hands over no focus rectangle.
 */
#include "interaction/gestures/Scenario.h"

#include "interaction/gestures/ClippedFocusRect.h"
#include "interaction/gestures/ScenarioActivated.h"

Scenario::Scenario(IPlanView* view, ScenarioActivated* activation) : view_(view), activation_(activation) {}

Scenario::~Scenario()
{
    delete activation_;
}

std::unique_ptr<ClippedFocusRect> Scenario::TakeProtocolResult()
{
    return nullptr;
}
