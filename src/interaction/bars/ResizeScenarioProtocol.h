#pragma once

#include "dragdrop/InfoDragCursor.h"
#include "interaction/gestures/Scenario.h"

// The frame every resize gesture runs in: it holds the mouse from the press until it is deleted,
// owns the info box the inner gestures write into, and starts on the first move without a delay.
class ResizeScenarioProtocol : public Scenario
{
public:
    // Captures the mouse at once.
    ResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation);
    ~ResizeScenarioProtocol() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    InfoDragCursor& GetInfoBox() { return info_; }
    int IsCancelled() const { return cancelled_; }

protected:
    virtual int DoBegin(UINT flags, int x, int y) = 0;
    virtual void DoMouseMove(UINT flags, int x, int y) = 0;
    virtual void DoButtonUp(UINT flags, int x, int y) = 0;
    virtual void DoCancel() = 0;

private:
    InfoDragCursor info_;
    int cancelled_ = 0;
};
