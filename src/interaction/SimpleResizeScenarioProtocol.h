#pragma once

#include "interaction/ResizeScenarioBase.h"
#include "interaction/ResizeScenarioProtocol.h"

#include <memory>

// A resize of one edge by one inner gesture, prepared at the press.
class SimpleResizeScenarioProtocol : public ResizeScenarioProtocol
{
public:
    // Takes the inner gesture; the press point is in the view window's client coordinates.
    SimpleResizeScenarioProtocol(IPlanView* view, ScenarioActivated* activation, ResizeScenarioBase* inner,
                                 int x, int y)
        : ResizeScenarioProtocol(view, activation), inner_(inner)
    {
        inner_->Prepare(x, y);
        inner_->SetInfoBox(&GetInfoBox());
    }
    ~SimpleResizeScenarioProtocol() override { inner_.reset(); }

    ResizeScenarioBase* GetInner() const { return inner_.get(); }

protected:
    int DoBegin(UINT flags, int x, int y) override { return inner_->Begin(flags, x, y); }
    void DoMouseMove(UINT flags, int x, int y) override { inner_->MouseMove(flags, x, y); }
    void DoButtonUp(UINT flags, int x, int y) override { inner_->ButtonUp(flags, x, y); }
    void DoCancel() override { inner_->Cancel(); }

private:
    std::unique_ptr<ResizeScenarioBase> inner_;
};
