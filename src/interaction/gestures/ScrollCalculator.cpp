/*
 * Registers each calculator with the shared mediator on construction and clears that entry on
 * destruction.
 */
#include "interaction/gestures/ScrollCalculator.h"

#include "interaction/gestures/ScrollMediator.h"

ScrollCalculator::ScrollCalculator()
{
    ScrollMediator::Instance().SetCalculator(this);
}

ScrollCalculator::~ScrollCalculator()
{
    ScrollMediator::Instance().RemoveCalculator(this);
}
