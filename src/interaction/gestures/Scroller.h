#pragma once

// What scrolls one view by one line for an auto-scroll: the mediator's current scroller from its
// construction to its destruction. Each step asks the mediator's current calculator first.
class Scroller
{
public:
    Scroller();
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;
    virtual ~Scroller();

    virtual void ScrollLeft() = 0;
    virtual void ScrollRight() = 0;
    virtual void ScrollUp() = 0;
    virtual void ScrollDown() = 0;

    // One step each; a step that starts while another one of this scroller runs does nothing.
    void TryScrollLeft();
    void TryScrollRight();
    void TryScrollUp();
    void TryScrollDown();

private:
    template <class Ask, class Scroll> void Try(Ask ask, Scroll scroll);

    int busy_ = 0;
};
