#pragma once

// Whether the running gesture or drop wants its view to scroll now, and its feedback around each
// scroll; the mediator's current calculator from its construction to its destruction.
class ScrollCalculator
{
public:
    ScrollCalculator();
    ScrollCalculator(const ScrollCalculator&) = delete;
    ScrollCalculator& operator=(const ScrollCalculator&) = delete;
    virtual ~ScrollCalculator();

    virtual int ShouldScrollLeft() = 0;
    virtual int ShouldScrollRight() = 0;
    virtual int ShouldScrollUp() = 0;
    virtual int ShouldScrollDown() = 0;
    virtual void AfterScroll() {}
    virtual void BeforeScroll() {}
};
