#pragma once

#include "views/behaviours/VagtViewBehaviour.h"

class ActualPlan;
class PlanAddResourceEvent;
class PlanDropAssignmentEvent;
class PlanMoveVagtEvent;
class PlanRemoveResourceEvent;
class PlanVagtOffsetFrameEvent;
class ResourceAttributesChangedEvent;

// The behaviour of the duty plan view over the open plan: its colour and origin, employee rows
// that may be reordered and removed by dragging their headers, and the duty bars kept in step
// with the plan's duties.
class PlanVagtViewBehaviour : public VagtViewBehaviour
{
public:
    PlanVagtViewBehaviour(IPlanView* view, ActualPlan* plan);
    ~PlanVagtViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    int CanDragRows() override { return 1; }
    void SetCommandPending(int pending) override;
    PlanInstance* GetPlanInstance() override;
    ActualPlan* GetPlan() const { return plan_; }

    void OnPlanAddResource(PlanAddResourceEvent* event);
    void OnPlanRemoveResource(PlanRemoveResourceEvent* event);
    void OnPlanVagtOffsetFrame(PlanVagtOffsetFrameEvent* event);
    void OnPlanMoveVagt(PlanMoveVagtEvent* event);
    void OnPlanDropAssignment(PlanDropAssignmentEvent* event);
    void OnResourceAttributesChanged(ResourceAttributesChangedEvent* event);

private:
    ActualPlan* plan_; // not owned
};
