#include "interaction/Scenario.h"

#include "interaction/ScenarioActivated.h"

Scenario::Scenario(IPlanView* view, ScenarioActivated* activation) : view_(view), activation_(activation) {}

Scenario::~Scenario()
{
    delete activation_;
}
