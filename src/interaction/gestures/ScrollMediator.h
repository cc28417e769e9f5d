#pragma once

class ScrollCalculator;
class Scroller;

// Where the view's scroller and the gesture's calculator meet without knowing each other. Owns
// neither.
class ScrollMediator
{
public:
    static ScrollMediator& Instance();

    void SetScroller(Scroller* scroller) { scroller_ = scroller; }
    // Whichever one goes, the mediator is left without: lifetimes do not overlap.
    void RemoveScroller(Scroller*) { scroller_ = nullptr; }
    void SetCalculator(ScrollCalculator* calculator) { calculator_ = calculator; }
    void RemoveCalculator(ScrollCalculator*) { calculator_ = nullptr; }
    Scroller* GetScroller() const { return scroller_; }
    ScrollCalculator* GetCalculator() const { return calculator_; }

private:
    ScrollMediator() = default;

    Scroller* scroller_ = nullptr;
    ScrollCalculator* calculator_ = nullptr;
};

// The current calculator's feedback hooks; nothing without one.
void NotifyScrollCalculatorBeforeScroll();
void NotifyScrollCalculatorAfterScroll();
