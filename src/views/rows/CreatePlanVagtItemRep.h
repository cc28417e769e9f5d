/*
 * Carries the open plan to each employee row, so callers pass only a view and a resource.
 */
#pragma once

#include "views/rows/CreateVagtItemRep.h"

class ActualPlan;

// Employee rows of the open plan.
class CreatePlanVagtItemRep : public CreateVagtItemRep
{
public:
    explicit CreatePlanVagtItemRep(ActualPlan* plan) : plan_(plan) {}
    PlanItemRep* Create(IPlanView* view, Resource* resource) override;

private:
    ActualPlan* plan_;
};
