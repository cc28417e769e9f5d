#pragma once

#include "dragdrop/InfoDragCursor.h"
#include "interaction/Scenario.h"

// The gesture that every resize runs in: it holds the mouse from the press until it is deleted,
// owns the info box the inner gestures write into, and hands the four steps to its hooks. It
// starts on the first move without delay.
class ResizeScenarioProtocol : public Scenario
{
public:
    ResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation);
    ~ResizeScenarioProtocol() override;

    int Begin(UINT flags, int x, int y) override;
    void MouseMove(UINT flags, int x, int y) override;
    void ButtonUp(UINT flags, int x, int y) override;
    void Cancel() override;

    InfoDragCursor& GetInfoBox() { return info_; }

protected:
    virtual int DoBegin(UINT flags, int x, int y) = 0;
    virtual void DoMouseMove(UINT flags, int x, int y) = 0;
    virtual void DoButtonUp(UINT flags, int x, int y) = 0;
    virtual void DoCancel() = 0;

private:
    InfoDragCursor info_;
    int cancelled_ = 0;
};
