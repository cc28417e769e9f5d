#pragma once

#include "interaction/gestures/Scenario.h"

// Carries one dragged object into the modal drag loop at the first move after the press. What a
// drop means is the drop target's choice, chosen by the drag kind.
class DragDropScenarioBase : public Scenario
{
public:
    DragDropScenarioBase(IPlanView* view, ScenarioActivated* toolTipPreventer, void* payload, int kind);

    // Runs the whole drag and answers 0: the gesture is over when the loop returns.
    int Begin(UINT flags, int x, int y) override;

    void* GetPayload() const { return payload_; }
    int GetKind() const { return kind_; }

private:
    void* payload_; // not owned
    int kind_;
};
