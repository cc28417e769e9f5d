/*
 * Provides the single mediator, created at first use, and forwards the notices around a scroll to
 * the current calculator, dropping them when there is none.
 */
#include "interaction/gestures/ScrollMediator.h"

#include "interaction/gestures/ScrollCalculator.h"

ScrollMediator& ScrollMediator::Instance()
{
    static ScrollMediator mediator;
    return mediator;
}

void NotifyScrollCalculatorBeforeScroll()
{
    if (ScrollCalculator* calculator = ScrollMediator::Instance().GetCalculator()) calculator->BeforeScroll();
}

void NotifyScrollCalculatorAfterScroll()
{
    if (ScrollCalculator* calculator = ScrollMediator::Instance().GetCalculator()) calculator->AfterScroll();
}
