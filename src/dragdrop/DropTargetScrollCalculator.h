#pragma once

#include "interaction/gestures/ScrollCalculator.h"

class PlanViewDropTarget;

// Auto-scroll while a drag hovers a plan view: a direction scrolls when the drag allows it and the
// cursor lies beyond the view's cell area shrunk by 8 pixels on that side.
class DropTargetScrollCalculator : public ScrollCalculator
{
public:
    explicit DropTargetScrollCalculator(PlanViewDropTarget* target) : target_(target) {}

    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override;
    int ShouldScrollDown() override;
    void AfterScroll() override;
    void BeforeScroll() override;

private:
    PlanViewDropTarget* target_; // not owned
};
