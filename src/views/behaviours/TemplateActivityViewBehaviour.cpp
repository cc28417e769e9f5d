/*
 * Keeps the activity view of a template in step with its model: item bars, project activities,
 * Abes, decision points and constraint lines. The constructor binds the events to handlers, which
 * either call a bar function of the base class or build a small visitor and let the base class run
 * it on the task's row. Constraint, constraint picture and text events are first checked against
 * this view's own template. After a rebuild, Refresh publishes events that lead back to the
 * handlers here to restore the constraint lines.
 */
#include "views/behaviours/TemplateActivityViewBehaviour.h"

#include "commands/activities/AddTemplateProjectActivityAbeEvent.h"
#include "commands/activities/RemoveTemplateProjectActivityAbeEvent.h"
#include "commands/activity-dates/MoveTemplateProjectActivityAbeEvent.h"
#include "views/behaviours/AddProjectAbeVisitor.h"
#include "views/behaviours/RemoveProjectAbeVisitor.h"

#include "app/TemplateWindowRegistry.h"
#include "app/settings/Options.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/assignments/TemplateDropAssignmentEvent.h"
#include "commands/plan-items/TemplateMoveActivityEvent.h"
#include "commands/projects/TemplateAddConstraintEvent.h"
#include "commands/projects/TemplateEditConstraintEvent.h"
#include "commands/projects/TemplateRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TemplateAddTaskEvent.h"
#include "core/events/TemplateRemoveTaskEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/decision-points/AddTemplateDecisionPointGraphic.h"
#include "graphics/decision-points/RemoveTemplateDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateAddDecisionPointEvent.h"
#include "graphics/decision-points/TemplateRemoveDecisionPointEvent.h"
#include "graphics/gestures/AddSplitTemplateProjectActivityGraphic.h"
#include "graphics/gestures/RequestSplitTemplateProjectActivityEvent.h"
#include "graphics/projects/AddProjectActivityGraphic.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "graphics/projects/RemoveProjectActivityGraphic.h"
#include "views/templates/CreateTemplateConstraintPictureRequest.h"
#include "views/templates/RemoveTemplateConstraintPictureRequest.h"
#include "views/templates/TemplatePertModeEvent.h"

// Each entry pairs an event type with the method that takes it; a handler without an entry is not
// called when its event is published.
TemplateActivityViewBehaviour::TemplateActivityViewBehaviour(IPlanView* view, TemplatePlan* plan)
    : ActivityViewBehaviour(view), plan_(plan)
{
    using Self = TemplateActivityViewBehaviour;
    AddEntry(new TypedOnEventEntry<Self, TemplateDropAssignmentEvent>(this, &Self::OnTemplateDropAssignment));
    AddEntry(new TypedOnEventEntry<Self, TemplateAddTaskEvent>(this, &Self::OnTemplateAddTask));
    AddEntry(new TypedOnEventEntry<Self, TemplateMoveActivityEvent>(this, &Self::OnTemplateMoveActivity));
    AddEntry(new TypedOnEventEntry<Self, TemplateRemoveTaskEvent>(this, &Self::OnTemplateRemoveTask));
    AddEntry(new TypedOnEventEntry<Self, AddTemplateProjectActivityAbeEvent>(
        this, &Self::OnAddTemplateProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, RemoveTemplateProjectActivityAbeEvent>(
        this, &Self::OnRemoveTemplateProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, MoveTemplateProjectActivityAbeEvent>(
        this, &Self::OnMoveTemplateProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, TemplateAddProjectActivityEvent>(
        this, &Self::OnTemplateAddProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, TemplateRemoveProjectActivityEvent>(
        this, &Self::OnTemplateRemoveProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, CreateTemplateConstraintPictureRequest>(
        this, &Self::OnCreateTemplateConstraintPictureRequest));
    AddEntry(new TypedOnEventEntry<Self, RemoveTemplateConstraintPictureRequest>(
        this, &Self::OnRemoveTemplateConstraintPictureRequest));
    AddEntry(new TypedOnEventEntry<Self, TemplateAddConstraintEvent>(this, &Self::OnTemplateAddConstraint));
    AddEntry(
        new TypedOnEventEntry<Self, TemplateRemoveConstraintEvent>(this, &Self::OnTemplateRemoveConstraint));
    AddEntry(new TypedOnEventEntry<Self, TemplateEditConstraintEvent>(this, &Self::OnTemplateEditConstraint));
    AddEntry(
        new TypedOnEventEntry<Self, TemplateAddDecisionPointEvent>(this, &Self::OnTemplateAddDecisionPoint));
    AddEntry(new TypedOnEventEntry<Self, TemplateRemoveDecisionPointEvent>(
        this, &Self::OnTemplateRemoveDecisionPoint));
    AddEntry(new TypedOnEventEntry<Self, ProjectActivityTextEvent>(this, &Self::OnProjectActivityText));
    AddEntry(new TypedOnEventEntry<Self, RequestSplitTemplateProjectActivityEvent>(
        this, &Self::OnRequestSplitTemplateProjectActivity));
}

TemplateActivityViewBehaviour::~TemplateActivityViewBehaviour() = default;

COLORREF TemplateActivityViewBehaviour::GetBackgroundColour()
{
    return GetOptions().GetSkabelonColor();
}

// Template times are spans from the template's start.
int TemplateActivityViewBehaviour::GetOriginMinutes()
{
    return 0;
}

// Weekdays count from 0 for Monday, so the first day of a template stands as a Monday.
int TemplateActivityViewBehaviour::GetOriginWeekday()
{
    return 0;
}

void TemplateActivityViewBehaviour::SetCommandPending(int pending)
{
    // The flag is kept in the template itself, so it is dropped when there is none.
    if (plan_) plan_->SetBusy(pending);
}

PlanInstance* TemplateActivityViewBehaviour::GetPlanInstance()
{
    return PlanInstanceOf(plan_);
}

// The rebuilt picture has lost its constraint lines, so they are asked for again when the
// template's window is in PERT mode and a project is set. In other cases the rebuilt picture is
// left as it is.
void TemplateActivityViewBehaviour::Refresh()
{
    TemplateProjectHandler* window = GetTemplateWindowRegistry().Find(GetPlanInstance());
    if (!window || !window->IsPertMode() || !plan_->GetProject()) return;
    // The mode event goes out before the request for the lines, and both carry the same plan and
    // project.
    PublishEvent(new TemplatePertModeEvent(GetPlanInstance(), 1, plan_->GetProject()));
    // This view subscribes to the request itself, so its own handler adds the picture by way of
    // AddConstraintPicture.
    PublishEvent(new CreateTemplateConstraintPictureRequest(GetPlanInstance(), plan_->GetProject()));
}

// Compares plan keys rather than pointers, since the base class knows its plan by key.
bool TemplateActivityViewBehaviour::IsOwn(PlanInstance* plan)
{
    return IsOwnPlan(PlanKeyOf(plan));
}

bool TemplateActivityViewBehaviour::IsOwnConstraint(RelativeConstraint<TimeSpan>* constraint)
{
    // A null constraint counts as foreign, and the test must come first because the plan is read
    // from the constraint.
    return constraint && IsOwn(constraint->GetPlanInstance());
}

void TemplateActivityViewBehaviour::OnTemplateDropAssignment(TemplateDropAssignmentEvent* event)
{
    // A drop alters the assignments on an item that already has a bar, so the bar is rebuilt
    // rather than added.
    RebuildItemBar(event->GetItem());
}

void TemplateActivityViewBehaviour::OnTemplateAddTask(TemplateAddTaskEvent* event)
{
    // A new item has no bar to replace, so this shows one; a later move or drop goes through
    // RebuildItemBar and a removal through DropItemBar.
    ShowItemBar(event->GetItem());
}

void TemplateActivityViewBehaviour::OnTemplateMoveActivity(TemplateMoveActivityEvent* event)
{
    RebuildItemBar(event->GetItem());
}

void TemplateActivityViewBehaviour::OnTemplateRemoveTask(TemplateRemoveTaskEvent* event)
{
    DropItemBar(event->GetItem());
}

void TemplateActivityViewBehaviour::OnAddTemplateProjectActivityAbe(AddTemplateProjectActivityAbeEvent* event)
{
    // The Abe's time type selects the template side of the visitor. The visitor lives on the
    // stack, so ChangeProjectRow has to be finished with it on return.
    AddProjectAbeVisitor add(event->GetAbe());
    ChangeProjectRow(event->GetTask(), add, false);
}

void TemplateActivityViewBehaviour::OnRemoveTemplateProjectActivityAbe(
    RemoveTemplateProjectActivityAbeEvent* event)
{
    // The visitor matches the bar by the Abe's address and does not read the Abe, so the event
    // must carry the same object the bar was made for.
    RemoveProjectAbeVisitor remove(event->GetAbe());
    ChangeProjectRow(event->GetTask(), remove, true);
}

void TemplateActivityViewBehaviour::OnMoveTemplateProjectActivityAbe(
    MoveTemplateProjectActivityAbeEvent* event)
{
    // A move neither adds nor removes a bar, so the row is drawn again without running a visitor
    // over it.
    RedrawTaskRow(event->GetTask());
}

void TemplateActivityViewBehaviour::OnTemplateAddProjectActivity(TemplateAddProjectActivityEvent* event)
{
    // The event names both the activity to draw and the task whose row receives it.
    AddProjectActivityGraphic add(event->GetActivity());
    ChangeProjectRow(event->GetTask(), add, false);
}

void TemplateActivityViewBehaviour::OnTemplateRemoveProjectActivity(TemplateRemoveProjectActivityEvent* event)
{
    RemoveProjectActivityGraphic remove(event->GetActivity());
    // Removing an activity goes through RemoveFromProjectRow, unlike the removal of an Abe or a
    // decision point, which uses ChangeProjectRow.
    RemoveFromProjectRow(event->GetTask(), remove);
}

void TemplateActivityViewBehaviour::OnCreateTemplateConstraintPictureRequest(
    CreateTemplateConstraintPictureRequest* event)
{
    // The request is published to all subscribers, so the views of other templates must drop it
    // here. Without the check they would add lines for a project they do not show.
    if (IsOwn(event->GetPlanInstance())) AddConstraintPicture(event->GetProject());
}

void TemplateActivityViewBehaviour::OnRemoveTemplateConstraintPictureRequest(
    RemoveTemplateConstraintPictureRequest* event)
{
    // No project is passed on, because the constraint picture is removed as a whole.
    if (IsOwn(event->GetPlanInstance())) RemoveConstraintPicture();
}

void TemplateActivityViewBehaviour::OnTemplateAddConstraint(TemplateAddConstraintEvent* event)
{
    // The event is not asked for a plan; ownership is worked out from the constraint, which must
    // therefore still be readable when the event arrives.
    if (IsOwnConstraint(event->GetConstraint())) AddConstraintLine(event->GetConstraint());
}

void TemplateActivityViewBehaviour::OnTemplateRemoveConstraint(TemplateRemoveConstraintEvent* event)
{
    // The constraint is read for its plan here as well, so it has to outlive the handling of its
    // own removal.
    if (IsOwnConstraint(event->GetConstraint())) DropConstraintLine(event->GetConstraint());
}

void TemplateActivityViewBehaviour::OnTemplateEditConstraint(TemplateEditConstraintEvent* event)
{
    // An edit keeps the same constraint object, so its existing line is redrawn instead of being
    // dropped and added.
    if (IsOwnConstraint(event->GetConstraint())) RedrawConstraintLine(event->GetConstraint());
}

void TemplateActivityViewBehaviour::OnTemplateAddDecisionPoint(TemplateAddDecisionPointEvent* event)
{
    AddTemplateDecisionPointGraphic add(event->GetDecisionPoint());
    // The row is found through the decision point's activity and that activity's task, so the
    // activity must be set before the event is published.
    ChangeProjectRow(TaskOf(event->GetDecisionPoint()->GetActivity()), add, true);
}

void TemplateActivityViewBehaviour::OnTemplateRemoveDecisionPoint(TemplateRemoveDecisionPointEvent* event)
{
    RemoveTemplateDecisionPointGraphic remove(event->GetDecisionPoint());
    // The removed decision point is still asked for its activity, so it must remain alive and
    // attached to it until this handler has run.
    ChangeProjectRow(TaskOf(event->GetDecisionPoint()->GetActivity()), remove, true);
}

void TemplateActivityViewBehaviour::OnProjectActivityText(ProjectActivityTextEvent* event)
{
    // The text event is not specific to templates and the plan view handles it too, so the plan is
    // checked before the task's row is redrawn.
    if (IsOwn(event->GetPlanInstance())) RedrawTaskRow(event->GetTask());
}

void TemplateActivityViewBehaviour::OnRequestSplitTemplateProjectActivity(
    RequestSplitTemplateProjectActivityEvent* event)
{
    // Only the activity is passed on: the base class finds its row and makes the visitor of the
    // type named here, which adds the split graphic.
    ChangeRowOfActivity<AddSplitTemplateProjectActivityGraphic>(event->GetActivity());
}
