/*
 * Registers the scroller with the mediator for its lifetime and sends all four directions through
 * Try, which pairs a calculator's question with the matching scroll step.
 */
#include "interaction/gestures/Scroller.h"

#include "interaction/gestures/ScrollCalculator.h"
#include "interaction/gestures/ScrollMediator.h"

Scroller::Scroller()
{
    ScrollMediator::Instance().SetScroller(this);
}

Scroller::~Scroller()
{
    ScrollMediator::Instance().RemoveScroller(this);
}

template <class Ask, class Scroll> void Scroller::Try(Ask ask, Scroll scroll)
{
    if (busy_) return;
    ScrollCalculator* calculator = ScrollMediator::Instance().GetCalculator();
    if (!calculator || !(calculator->*ask)()) return;
    // Set only around the step itself: if scrolling leads back into a Try call, that call returns
    // at the check above.
    busy_ = 1;
    (this->*scroll)();
    busy_ = 0;
}

void Scroller::TryScrollLeft()
{
    Try(&ScrollCalculator::ShouldScrollLeft, &Scroller::ScrollLeft);
}

void Scroller::TryScrollRight()
{
    Try(&ScrollCalculator::ShouldScrollRight, &Scroller::ScrollRight);
}

void Scroller::TryScrollUp()
{
    Try(&ScrollCalculator::ShouldScrollUp, &Scroller::ScrollUp);
}

void Scroller::TryScrollDown()
{
    Try(&ScrollCalculator::ShouldScrollDown, &Scroller::ScrollDown);
}
