#pragma once

#include "views/rows/VagtItemBehaviour.h"

class ActualPlan;
class IndicateProjectActivityEvent;
class ModifiedEvent;

// An employee row of the duty plan view: its picture shows the employee's duties, its menu removes
// the employee's assignments or duties or selects the row, and it marks where an activity's work
// lies in the row until the plan is next modified.
class PlanVagtItemBehaviour : public VagtItemBehaviour
{
public:
    PlanVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, ActualPlan* plan, Resource* resource);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Resource>* GetResourceStructure() override;

    ActualPlan* GetPlan() const { return plan_; }

    void OnIndicateProjectActivity(IndicateProjectActivityEvent* event);
    void OnModified(ModifiedEvent* event);

private:
    void Indicate(ProjectActivity<Time>* activity);

    ActualPlan* plan_; // not owned
    // False while the picture holds none of the marks of an indicated activity.
    bool mayHoldMarks_ = false;
};
