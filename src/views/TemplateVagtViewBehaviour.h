/*
 * Adds a duty template plan to the shared duty view behaviour and overrides what depends on it,
 * such as colour, time origin, busy mark and drop target.
 */
#pragma once

#include "views/VagtViewBehaviour.h"

class DutyTemplatePlan;

// The behaviour of a duty template window over its duty template.
class TemplateVagtViewBehaviour : public VagtViewBehaviour
{
public:
    TemplateVagtViewBehaviour(IPlanView* view, DutyTemplatePlan* plan);
    ~TemplateVagtViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, DropTargetContext* target) override;
    // The base also answers 0 to CanReparentRows, so rows are neither dragged nor put under one
    // another.
    int CanDragRows() override { return 0; }
    DutyTemplatePlan* GetPlan() const { return plan_; }

private:
    // Borrowed, and possibly null: SetCommandPending tests it before use.
    DutyTemplatePlan* plan_;
};
