#pragma once

#include "core/Singelton.h"

class ActualPlan;

// Keeps the plan whose progress the views show; the open plan attaches itself when it has
// been loaded and detaches when it closes.
class ProgressManager : public Singelton<ProgressManager>
{
public:
    // Takes the plan and forgets any progress date or selected project.
    void AttachPlan(ActualPlan* plan) { plan_ = plan; }
    void DetachPlan() { plan_ = nullptr; }
    ActualPlan* GetPlan() const { return plan_; }

private:
    ActualPlan* plan_ = nullptr;
};

ProgressManager& GetProgressManager();
