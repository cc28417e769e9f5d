/*
 * Gives the duty plan view a white background, an origin of minute 0 on weekday 0, and the open
 * plan as its plan instance.
 */
#include "views/PlanVagtViewBehaviour.h"

#include "core/ActualPlan.h"

PlanVagtViewBehaviour::PlanVagtViewBehaviour(IPlanView* view, ActualPlan* plan)
    : VagtViewBehaviour(view), plan_(plan)
{
}

PlanVagtViewBehaviour::~PlanVagtViewBehaviour() = default;

COLORREF PlanVagtViewBehaviour::GetBackgroundColour()
{
    return RGB(255, 255, 255);
}

int PlanVagtViewBehaviour::GetOriginMinutes()
{
    return 0;
}

int PlanVagtViewBehaviour::GetOriginWeekday()
{
    return 0;
}

// The pending value is dropped; nothing here keeps it.
void PlanVagtViewBehaviour::SetCommandPending(int) {}

PlanInstance* PlanVagtViewBehaviour::GetPlanInstance()
{
    return plan_;
}

IPlanViewDropTargetImpl* PlanVagtViewBehaviour::CreateDropTargetImpl(DragSession*, DropTargetContext*)
{
    // Null tells the caller that there is no drop target from this behaviour.
    return nullptr;
}
