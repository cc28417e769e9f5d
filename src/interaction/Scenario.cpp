/*
 * Base of the gestures: owns the activation and deletes it at the end, and hands over no frame by
 * default.
 */
#include "interaction/Scenario.h"

#include "interaction/ClippedFocusRect.h"
#include "interaction/ScenarioActivated.h"

Scenario::Scenario(IPlanView* view, ScenarioActivated* activation) : view_(view), activation_(activation) {}

Scenario::~Scenario()
{
    delete activation_;
}

std::unique_ptr<ClippedFocusRect> Scenario::TakeProtocolResult()
{
    return nullptr;
}
