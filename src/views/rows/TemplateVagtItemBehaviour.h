#pragma once

#include "views/rows/VagtItemBehaviour.h"

class DutyTemplatePlan;

// An employee row of a duty template window: its picture shows the employee's template duties and
// its menu removes the employee's assignments or duties or selects the row.
class TemplateVagtItemBehaviour : public VagtItemBehaviour
{
public:
    TemplateVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, DutyTemplatePlan* plan, Resource* resource);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Resource>* GetResourceStructure() override;

    DutyTemplatePlan* GetPlan() const { return plan_; }

private:
    DutyTemplatePlan* plan_; // not owned
};
