/*
 * Ties the shared activity view behaviour to one template plan, which callers can get back either
 * as a TemplatePlan or as a PlanInstance.
 */
#pragma once

#include "views/ActivityViewBehaviour.h"

class TemplatePlan;

// The behaviour of a project template window over its template.
class TemplateActivityViewBehaviour : public ActivityViewBehaviour
{
public:
    TemplateActivityViewBehaviour(IPlanView* view, TemplatePlan* plan);
    ~TemplateActivityViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, DropTargetContext* target) override;

    TemplatePlan* GetPlan() const { return plan_; }

private:
    // Set by the constructor and not deleted by the destructor, so the plan must outlive its use
    // here.
    TemplatePlan* plan_;
};
