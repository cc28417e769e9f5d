#pragma once

#include "views/behaviours/ActivityViewBehaviour.h"

class CreateTemplateConstraintPictureRequest;
class ProjectActivityTextEvent;
class RemoveTemplateConstraintPictureRequest;
class AddTemplateProjectActivityAbeEvent;
class MoveTemplateProjectActivityAbeEvent;
class RemoveTemplateProjectActivityAbeEvent;
class RequestSplitTemplateProjectActivityEvent;
class TemplateAddConstraintEvent;
class TemplateAddDecisionPointEvent;
class TemplateAddProjectActivityEvent;
class TemplateAddTaskEvent;
class TemplateMoveActivityEvent;
class TemplateDropAssignmentEvent;
class TemplateEditConstraintEvent;
class TemplatePlan;
class TemplateRemoveConstraintEvent;
class TemplateRemoveTaskEvent;
class TemplateRemoveDecisionPointEvent;
class TemplateRemoveProjectActivityEvent;

// The behaviour of a project template window over its template: the template colour, a time axis
// from the template's start, the drop strategies of the drags, and the bars of the template's
// activities, assignments, decision points and constraints kept in step with it. Several template
// windows may be open at once: what names a template is taken only for this one.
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
    // After a rebuild: the rebuilt rows hold no handles and the picture no constraint lines, while
    // the window may still show PERT mode.
    void Refresh() override;

    TemplatePlan* GetPlan() const { return plan_; }

    void OnTemplateDropAssignment(TemplateDropAssignmentEvent* event);
    void OnTemplateAddTask(TemplateAddTaskEvent* event);
    // A moved or resized item gets its bar again, with the pieces it now has.
    void OnTemplateMoveActivity(TemplateMoveActivityEvent* event);
    void OnTemplateRemoveTask(TemplateRemoveTaskEvent* event);
    void OnTemplateAddProjectActivity(TemplateAddProjectActivityEvent* event);
    void OnTemplateRemoveProjectActivity(TemplateRemoveProjectActivityEvent* event);
    // An Abe drawn, deleted, undone or moved gets or loses its bar at once, as on the plan.
    void OnAddTemplateProjectActivityAbe(AddTemplateProjectActivityAbeEvent* event);
    void OnRemoveTemplateProjectActivityAbe(RemoveTemplateProjectActivityAbeEvent* event);
    void OnMoveTemplateProjectActivityAbe(MoveTemplateProjectActivityAbeEvent* event);
    void OnCreateTemplateConstraintPictureRequest(CreateTemplateConstraintPictureRequest* event);
    void OnRemoveTemplateConstraintPictureRequest(RemoveTemplateConstraintPictureRequest* event);
    void OnTemplateAddConstraint(TemplateAddConstraintEvent* event);
    void OnTemplateRemoveConstraint(TemplateRemoveConstraintEvent* event);
    void OnTemplateEditConstraint(TemplateEditConstraintEvent* event);
    void OnTemplateAddDecisionPoint(TemplateAddDecisionPointEvent* event);
    void OnTemplateRemoveDecisionPoint(TemplateRemoveDecisionPointEvent* event);
    void OnProjectActivityText(ProjectActivityTextEvent* event);
    void OnRequestSplitTemplateProjectActivity(RequestSplitTemplateProjectActivityEvent* event);

private:
    bool IsOwn(PlanInstance* plan);
    // A line is kept only for a constraint of this template, so no window holds one of another.
    bool IsOwnConstraint(RelativeConstraint<TimeSpan>* constraint);

    TemplatePlan* plan_; // not owned
};
