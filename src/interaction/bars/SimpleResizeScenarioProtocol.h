#pragma once

#include "interaction/bars/ResizeScenarioBase.h"
#include "interaction/bars/ResizeScenarioProtocol.h"

#include <memory>

// The resize frame around one inner edge gesture, which it prepares at the press and owns.
class SimpleResizeScenarioProtocol : public ResizeScenarioProtocol
{
public:
    // The press point in the view window's client coordinates.
    SimpleResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation, ResizeScenarioBase* inner,
                                 int x, int y);

    ResizeScenarioBase* GetInner() const { return inner_.get(); }

protected:
    int DoBegin(UINT flags, int x, int y) override { return inner_->Begin(flags, x, y); }
    void DoMouseMove(UINT flags, int x, int y) override { inner_->MouseMove(flags, x, y); }
    void DoButtonUp(UINT flags, int x, int y) override { inner_->ButtonUp(flags, x, y); }
    void DoCancel() override { inner_->Cancel(); }

private:
    std::unique_ptr<ResizeScenarioBase> inner_;
};
