/*
 * Passes scroll notices to the calculator registered with the one shared mediator, looked up anew
 * for each notice; with none registered, both functions do nothing.
 */
#include "interaction/ScrollMediator.h"

#include "interaction/ScrollCalculator.h"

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
