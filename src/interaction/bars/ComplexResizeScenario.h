#pragma once

#include "interaction/bars/ResizeScenarioBase.h"
#include "interaction/bars/ResizeScenarioProtocol.h"

#include <memory>

class ClippedFocusRect;

// The drag of an assigned piece's edge that is also the edge of its requirement: while the mouse
// is on the piece's bar the piece is resized with its counterpart, once it leaves the bar the whole
// plan item is. Both gestures run side by side and one frame shows the reach of both; the one that
// does not finish is cancelled.
class ComplexResizeScenario : public ResizeScenarioProtocol
{
public:
    // Takes both inner gestures.
    ComplexResizeScenario(IPlanView* view, ScenarioActivated* activation, ResizeScenarioBase* planItem,
                          ResizeScenarioBase* assignment, int x, int y);
    ~ComplexResizeScenario() override;

    ResizeScenarioBase* GetPlanItemScenario() const { return planItem_.get(); }
    ResizeScenarioBase* GetAssignmentScenario() const { return assignment_.get(); }
    const ClippedFocusRect* GetFocus() const { return focus_.get(); }

protected:
    int DoBegin(UINT flags, int x, int y) override;
    void DoMouseMove(UINT flags, int x, int y) override;
    void DoButtonUp(UINT flags, int x, int y) override;
    void DoCancel() override;

private:
    bool OnAssignment(int x, int y);

    std::unique_ptr<ResizeScenarioBase> planItem_;
    std::unique_ptr<ResizeScenarioBase> assignment_;
    std::unique_ptr<ClippedFocusRect> focus_;
};
