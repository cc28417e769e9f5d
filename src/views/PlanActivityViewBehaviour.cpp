/*
 * Gives the activity plan view a white background, an origin of minute 0 on weekday 0, and the
 * open plan as its plan instance.
 */
#include "views/PlanActivityViewBehaviour.h"

#include "core/ActualPlan.h"

PlanActivityViewBehaviour::PlanActivityViewBehaviour(IPlanView* view, ActualPlan* plan)
    : ActivityViewBehaviour(view), plan_(plan)
{
}

PlanActivityViewBehaviour::~PlanActivityViewBehaviour() = default;

COLORREF PlanActivityViewBehaviour::GetBackgroundColour()
{
    return RGB(255, 255, 255);
}

int PlanActivityViewBehaviour::GetOriginMinutes()
{
    return 0;
}

int PlanActivityViewBehaviour::GetOriginWeekday()
{
    return 0;
}

// The pending value is dropped; no state here depends on it.
void PlanActivityViewBehaviour::SetCommandPending(int) {}

PlanInstance* PlanActivityViewBehaviour::GetPlanInstance()
{
    return plan_;
}

IPlanViewDropTargetImpl* PlanActivityViewBehaviour::CreateDropTargetImpl(DragSession*, DropTargetContext*)
{
    // Null tells the caller that this behaviour has no drop target of its own.
    return nullptr;
}
