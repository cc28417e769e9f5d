/*
 * Ties a calculator's registration with the scroll mediator to its own lifetime.
 */
#include "interaction/ScrollCalculator.h"

#include "interaction/ScrollMediator.h"

ScrollCalculator::ScrollCalculator()
{
    ScrollMediator::Instance().SetCalculator(this);
}

ScrollCalculator::~ScrollCalculator()
{
    ScrollMediator::Instance().RemoveCalculator(this);
}
