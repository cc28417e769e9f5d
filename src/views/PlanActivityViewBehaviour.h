/*
 * Binds the common activity view behaviour to one ActualPlan and answers the view's questions
 * about colour, origin and plan.
 */
#pragma once

#include "views/ActivityViewBehaviour.h"

class ActualPlan;

// The behaviour of the activity plan view over the open plan.
class PlanActivityViewBehaviour : public ActivityViewBehaviour
{
public:
    PlanActivityViewBehaviour(IPlanView* view, ActualPlan* plan);
    ~PlanActivityViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, DropTargetContext* target) override;

    // The same plan as GetPlanInstance returns, but typed as ActualPlan.
    ActualPlan* GetPlan() const { return plan_; }

private:
    // Not owned: the destructor is defaulted and frees nothing here, so the plan must outlive this
    // object.
    ActualPlan* plan_;
};
