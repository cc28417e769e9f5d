/*
 * Answers what an activity view asks of its behaviour for a template plan: a white background and
 * a time origin of minute 0 on weekday 0.
 */
#include "views/TemplateActivityViewBehaviour.h"

#include "core/TemplatePlan.h"

TemplateActivityViewBehaviour::TemplateActivityViewBehaviour(IPlanView* view, TemplatePlan* plan)
    : ActivityViewBehaviour(view), plan_(plan)
{
}

TemplateActivityViewBehaviour::~TemplateActivityViewBehaviour() = default;

COLORREF TemplateActivityViewBehaviour::GetBackgroundColour()
{
    return RGB(255, 255, 255);
}

int TemplateActivityViewBehaviour::GetOriginMinutes()
{
    return 0;
}

int TemplateActivityViewBehaviour::GetOriginWeekday()
{
    return 0;
}

// A template view keeps no pending state, so the call has no effect.
void TemplateActivityViewBehaviour::SetCommandPending(int) {}

PlanInstance* TemplateActivityViewBehaviour::GetPlanInstance()
{
    return plan_;
}

IPlanViewDropTargetImpl* TemplateActivityViewBehaviour::CreateDropTargetImpl(DragSession*, DropTargetContext*)
{
    // Null stands for no drop target, whatever the session.
    return nullptr;
}
