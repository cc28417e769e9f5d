#include "views/TemplateVagtViewBehaviour.h"

#include "core/DutyTemplatePlan.h"

TemplateVagtViewBehaviour::TemplateVagtViewBehaviour(IPlanView* view, DutyTemplatePlan* plan)
    : VagtViewBehaviour(view), plan_(plan)
{
}

TemplateVagtViewBehaviour::~TemplateVagtViewBehaviour() = default;

COLORREF TemplateVagtViewBehaviour::GetBackgroundColour()
{
    return RGB(255, 255, 255);
}

int TemplateVagtViewBehaviour::GetOriginMinutes()
{
    return 0;
}

int TemplateVagtViewBehaviour::GetOriginWeekday()
{
    return 0;
}

void TemplateVagtViewBehaviour::SetCommandPending(int) {}

PlanInstance* TemplateVagtViewBehaviour::GetPlanInstance()
{
    return plan_;
}

IPlanViewDropTargetImpl* TemplateVagtViewBehaviour::CreateDropTargetImpl(DragSession*, DropTargetContext*)
{
    return nullptr;
}
