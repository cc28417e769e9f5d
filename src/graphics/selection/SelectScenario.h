#pragma once

#include "graphics/selection/DragFrame.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"

class PlanViewPicture;

// The rubber band: marks whole grid cells from the press to the cursor and, on release, makes them
// the view's multi-selection. The cursor stays inside the used cells meanwhile.
class SelectScenario : public Scenario, public ScrollCalculator
{
public:
    SelectScenario(IPlanView* view, ScenarioActivated* toolTipPreventer, PlanViewPicture* picture);

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    int ShouldScrollLeft() override;
    int ShouldScrollRight() override;
    int ShouldScrollUp() override;
    int ShouldScrollDown() override;
    void BeforeScroll() override;
    void AfterScroll() override;

    const RECT& GetRange() const { return range_; }
    const RECT& GetBand() const { return band_; }

private:
    POINT CellAt(int x, int y);
    RECT BandOf(const RECT& range);
    void ConfineCursor();
    void End();

    PlanViewPicture* picture_; // not owned
    DragFrame frame_;
    int cancelled_ = 0;
    RECT range_{};
    POINT anchor_{};
    RECT band_{};
    RECT previousBand_{};
    int firstColumn_ = 0;
    int firstLine_ = 0;
    RECT savedClip_{};
};
