#pragma once

#include "graphics/selection/DragFrame.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"

class Selection;

// Drags a copy of the multi-selection's cells to another place; on release the view copies the
// selected items there if it can. The selection itself does not change.
class DragSelectionScenario : public Scenario, public ScrollCalculator
{
public:
    DragSelectionScenario(IPlanView* view, ScenarioActivated* toolTipPreventer, Selection* selection);

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;
    int GetCursorId() override { return cursorId_; }

    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override;
    int ShouldScrollDown() override;
    void BeforeScroll() override;
    void AfterScroll() override;

    const RECT& GetRange() const { return range_; }
    POINT GetOffset() const { return offset_; }

private:
    POINT CellAt(int x, int y);
    void UpdateBand();
    void End();

    DragFrame frame_;
    RECT source_;
    POINT lastCell_{};
    RECT range_;
    RECT targetDays_{};
    RECT sourceDays_{};
    POINT offset_{};
    RECT band_{};
    RECT previousBand_{};
    int cancelled_ = 0;
    int cursorId_;
    RECT savedClip_{};
    int lastLine_;
};
