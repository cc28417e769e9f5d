#pragma once

#include "views/behaviours/ActivityViewBehaviour.h"
#include "views/rows/ActivityRowIndex.h"

class ActualPlan;
class AddPlanProjectActivityAbeEvent;
class CreatePlanConstraintPictureRequest;
class MovePlanProjectActivityAbeEvent;
class PlanAddAbsoluteConstraintEvent;
class PlanAddConstraintEvent;
class PlanAddDecisionPointEvent;
class PlanAddProjectActivityEvent;
class PlanAddTaskEvent;
class PlanMoveActivityEvent;
class PlanDropAssignmentEvent;
class PlanEditConstraintEvent;
class PlanProjectsChangedEvent;
class PlanRemoveAbsoluteConstraintEvent;
class PlanRemoveConstraintEvent;
class PlanRemoveDecisionPointEvent;
class PlanRemoveProjectActivityEvent;
class PlanRemoveTaskEvent;
class PlanRowChangedEvent;
class ProjectActivityAttribEvent;
class ProjectActivityTextEvent;
class ProjectAttribChangedEvent;
class RemovePlanConstraintPictureRequest;
class RemovePlanProjectActivityAbeEvent;
class RequestAssignOvertimeEvent;
class RequestSplitPlanProjectActivityEvent;

// The behaviour of the activity plan view (and of the project printout's rows) over the open plan:
// the plan's colour and time origin, the drop strategies of the drags, and the bars of project
// activities, Abes, assignments, decision points and constraints kept in step with the plan.
class PlanActivityViewBehaviour : public ActivityViewBehaviour
{
public:
    PlanActivityViewBehaviour(IPlanView* view, ActualPlan* plan);
    ~PlanActivityViewBehaviour() override;

    COLORREF GetBackgroundColour() override;
    int GetOriginMinutes() override;
    int GetOriginWeekday() override;
    void SetCommandPending(int pending) override;
    // After a rebuild: the rebuilt picture holds no constraint lines.
    void Refresh() override;
    PlanInstance* GetPlanInstance() override;
    // A rubber band over the plan's tasks, which can mark them unavailable.
    PlanViewPictureBehaviour* CreatePictureBehaviour() override;

    ActualPlan* GetPlan() const { return plan_; }

    void OnPlanDropAssignment(PlanDropAssignmentEvent* event);
    void OnPlanAddTask(PlanAddTaskEvent* event);
    // A moved or resized item gets its bar again, with the pieces it now has.
    void OnPlanMoveActivity(PlanMoveActivityEvent* event);
    void OnPlanRemoveTask(PlanRemoveTaskEvent* event);
    void OnPlanAddProjectActivity(PlanAddProjectActivityEvent* event);
    void OnPlanRemoveProjectActivity(PlanRemoveProjectActivityEvent* event);
    void OnProjectAttribChanged(ProjectAttribChangedEvent* event);
    void OnPlanAddConstraint(PlanAddConstraintEvent* event);
    void OnPlanRemoveConstraint(PlanRemoveConstraintEvent* event);
    void OnPlanAddDecisionPoint(PlanAddDecisionPointEvent* event);
    void OnPlanRemoveDecisionPoint(PlanRemoveDecisionPointEvent* event);
    void OnPlanEditConstraint(PlanEditConstraintEvent* event);
    void OnAddPlanProjectActivityAbe(AddPlanProjectActivityAbeEvent* event);
    void OnRemovePlanProjectActivityAbe(RemovePlanProjectActivityAbeEvent* event);
    void OnMovePlanProjectActivityAbe(MovePlanProjectActivityAbeEvent* event);
    void OnProjectActivityText(ProjectActivityTextEvent* event);
    void OnProjectActivityAttrib(ProjectActivityAttribEvent* event);
    void OnRequestSplitPlanProjectActivity(RequestSplitPlanProjectActivityEvent* event);
    void OnPlanAddAbsoluteConstraint(PlanAddAbsoluteConstraintEvent* event);
    void OnPlanRemoveAbsoluteConstraint(PlanRemoveAbsoluteConstraintEvent* event);
    void OnCreatePlanConstraintPictureRequest(CreatePlanConstraintPictureRequest* event);
    void OnRemovePlanConstraintPictureRequest(RemovePlanConstraintPictureRequest* event);
    void OnRequestAssignOvertime(RequestAssignOvertimeEvent* event);
    void OnPlanProjectsChanged(PlanProjectsChangedEvent* event);
    void OnPlanRowChanged(PlanRowChangedEvent* event);

private:
    // Only the lines of the project shown in PERT mode are drawn.
    static bool IsPertProjectConstraint(RelativeConstraint<Time>* constraint);

    ActualPlan* plan_; // not owned
    // A drop changes the bars of many activities, each of which asks for its row.
    ActivityRowIndex activityRows_;
};
