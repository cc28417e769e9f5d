#pragma once

#include "views/behaviours/VagtViewBehaviour.h"

class DutyTemplatePlan;
class TemplateAddResourceEvent;
class TemplateDropAssignmentEvent;
class TemplateMoveVagtEvent;
class TemplateRemoveResourceEvent;
class TemplateVagtOffsetFrameEvent;

// The behaviour of a duty template window over its duty template: the template colour, time from
// the template's first day, fixed employee rows, and the duty bars kept in step with the
// template's duties.
class TemplateVagtViewBehaviour : public VagtViewBehaviour
{
public:
    TemplateVagtViewBehaviour(IPlanView* view, DutyTemplatePlan* plan);
    ~TemplateVagtViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override { return 0; }
    int GetOriginWeekday() override { return 0; }
    int CanDragRows() override { return 0; }
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    DutyTemplatePlan* GetPlan() const { return plan_; }

    void OnTemplateAddResource(TemplateAddResourceEvent* event);
    void OnTemplateRemoveResource(TemplateRemoveResourceEvent* event);
    void OnTemplateVagtOffsetFrame(TemplateVagtOffsetFrameEvent* event);
    void OnTemplateMoveVagt(TemplateMoveVagtEvent* event);
    void OnTemplateDropAssignment(TemplateDropAssignmentEvent* event);

private:
    DutyTemplatePlan* plan_; // not owned
};
