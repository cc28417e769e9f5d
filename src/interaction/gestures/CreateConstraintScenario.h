#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/gestures/Scenario.h"

class CDC;
class Graphic;

// Draws a relative constraint from an activity's connector to another activity of its project:
// a rubber-band line follows the cursor from the press, the cursor tells whether the bar under it
// may follow, and a release there posts the new constraint with the present gap as both distances.
template <class TimeT> class CreateConstraintScenario : public Scenario
{
public:
    CreateConstraintScenario(IPlanView* view, ScenarioActivated* activation, ProjectActivity<TimeT>* source);

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    ProjectActivity<TimeT>* GetSource() const { return source_; }
    // The accepted bar under the cursor at the last move, or none.
    Graphic* GetTarget() const { return target_; }
    HCURSOR GetShownCursor() const { return shown_; }
    HCURSOR GetAcceptCursor() const { return acceptCursor_; }
    HCURSOR GetDenyCursor() const { return denyCursor_; }

private:
    // Draws the line from the press to the last point once more, which erases a drawn one.
    void ToggleLine();
    Graphic* FindTarget(POINT point);

    ProjectActivity<TimeT>* source_; // not owned
    POINT start_{};
    POINT end_{};
    int started_ = 0;
    int drawn_ = 0;
    int cancelled_ = 0;
    Graphic* target_ = nullptr; // not owned
    HCURSOR acceptCursor_ = nullptr;
    HCURSOR denyCursor_ = nullptr;
    HCURSOR shown_ = nullptr;
};

extern template class CreateConstraintScenario<Time>;
extern template class CreateConstraintScenario<TimeSpan>;
