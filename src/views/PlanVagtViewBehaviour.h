/*
 * Binds the common duty view behaviour to one ActualPlan and answers the view's questions about
 * colour, origin, plan and dragging.
 */
#pragma once

#include "views/VagtViewBehaviour.h"

class ActualPlan;

// The behaviour of the duty plan view over the open plan.
class PlanVagtViewBehaviour : public VagtViewBehaviour
{
public:
    PlanVagtViewBehaviour(IPlanView* view, ActualPlan* plan);
    ~PlanVagtViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, DropTargetContext* target) override;
    // Rows may be dragged whatever the state of the plan.
    int CanDragRows() override { return 1; }
    ActualPlan* GetPlan() const { return plan_; }

private:
    // Not owned: the defaulted destructor frees nothing here, so the plan must outlive this
    // object.
    ActualPlan* plan_;
};
