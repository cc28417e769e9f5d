/*
 * Keeps the picture of a plan's activities in step with the plan. The constructor ties each event
 * type to a handler; a handler finds the row concerned, changes its graphics with a visitor or has
 * a bar made again, and has the row redrawn, using the steps inherited from ActivityViewBehaviour.
 * Constraint lines are handled apart from the rows: they are added and dropped one by one only for
 * the project whose PERT network shows. The object also answers the view's questions about the
 * plan's origin and passes the busy state on to the plan.
 */
#include "views/behaviours/PlanActivityViewBehaviour.h"

#include "app/settings/Options.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/activity-dates/MovePlanProjectActivityAbeEvent.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanEditConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "dialogs/ProjectAttribChangedEvent.h"
#include "graphics/absolute-constraints/AddAbsoluteConstraintGraphic.h"
#include "graphics/absolute-constraints/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/PlanRemoveAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/RemoveAbsoluteConstraintGraphic.h"
#include "graphics/bars/RefreshVisitor.h"
#include "graphics/decision-points/AddPlanDecisionPointGraphic.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/decision-points/RemovePlanDecisionPointGraphic.h"
#include "graphics/gestures/AddAssignOvertimeGraphic.h"
#include "graphics/gestures/AddSplitPlanProjectActivityGraphic.h"
#include "graphics/gestures/RequestAssignOvertimeEvent.h"
#include "graphics/gestures/RequestSplitPlanProjectActivityEvent.h"
#include "graphics/pictures/PlanProjectsChangedEvent.h"
#include "graphics/pictures/PlanRowChangedEvent.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/AddProjectActivityGraphic.h"
#include "graphics/projects/ProjectActivityAttribEvent.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "graphics/projects/RemoveProjectActivityGraphic.h"
#include "platform/mfc/CWnd.h"
#include "views/behaviours/ActivityPlanViewPictureBehaviour.h"
#include "views/behaviours/AddProjectAbeVisitor.h"
#include "views/behaviours/RemoveProjectAbeVisitor.h"
#include "views/finders/DoContainProject.h"
#include "views/planview/CreatePlanConstraintPictureRequest.h"
#include "views/planview/IPlanView.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/PlanRefreshedEvent.h"
#include "views/planview/RemovePlanConstraintPictureRequest.h"

// Each entry binds one event type to one method of this object, so a handler added to the class
// also needs its entry here. The entries hold a bare pointer to this object and must not be used
// after it is gone.
PlanActivityViewBehaviour::PlanActivityViewBehaviour(IPlanView* view, ActualPlan* plan)
    : ActivityViewBehaviour(view), plan_(plan)
{
    using Self = PlanActivityViewBehaviour;
    AddEntry(new TypedOnEventEntry<Self, PlanDropAssignmentEvent>(this, &Self::OnPlanDropAssignment));
    AddEntry(new TypedOnEventEntry<Self, PlanAddTaskEvent>(this, &Self::OnPlanAddTask));
    AddEntry(new TypedOnEventEntry<Self, PlanMoveActivityEvent>(this, &Self::OnPlanMoveActivity));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveTaskEvent>(this, &Self::OnPlanRemoveTask));
    AddEntry(new TypedOnEventEntry<Self, PlanAddProjectActivityEvent>(this, &Self::OnPlanAddProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveProjectActivityEvent>(this,
                                                                         &Self::OnPlanRemoveProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, ProjectAttribChangedEvent>(this, &Self::OnProjectAttribChanged));
    AddEntry(new TypedOnEventEntry<Self, PlanAddConstraintEvent>(this, &Self::OnPlanAddConstraint));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveConstraintEvent>(this, &Self::OnPlanRemoveConstraint));
    AddEntry(new TypedOnEventEntry<Self, PlanAddDecisionPointEvent>(this, &Self::OnPlanAddDecisionPoint));
    AddEntry(
        new TypedOnEventEntry<Self, PlanRemoveDecisionPointEvent>(this, &Self::OnPlanRemoveDecisionPoint));
    AddEntry(new TypedOnEventEntry<Self, PlanEditConstraintEvent>(this, &Self::OnPlanEditConstraint));
    AddEntry(new TypedOnEventEntry<Self, AddPlanProjectActivityAbeEvent>(this,
                                                                         &Self::OnAddPlanProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, RemovePlanProjectActivityAbeEvent>(
        this, &Self::OnRemovePlanProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, MovePlanProjectActivityAbeEvent>(
        this, &Self::OnMovePlanProjectActivityAbe));
    AddEntry(new TypedOnEventEntry<Self, ProjectActivityTextEvent>(this, &Self::OnProjectActivityText));
    AddEntry(new TypedOnEventEntry<Self, ProjectActivityAttribEvent>(this, &Self::OnProjectActivityAttrib));
    AddEntry(new TypedOnEventEntry<Self, RequestSplitPlanProjectActivityEvent>(
        this, &Self::OnRequestSplitPlanProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, PlanAddAbsoluteConstraintEvent>(this,
                                                                         &Self::OnPlanAddAbsoluteConstraint));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveAbsoluteConstraintEvent>(
        this, &Self::OnPlanRemoveAbsoluteConstraint));
    AddEntry(new TypedOnEventEntry<Self, CreatePlanConstraintPictureRequest>(
        this, &Self::OnCreatePlanConstraintPictureRequest));
    AddEntry(new TypedOnEventEntry<Self, RemovePlanConstraintPictureRequest>(
        this, &Self::OnRemovePlanConstraintPictureRequest));
    AddEntry(new TypedOnEventEntry<Self, RequestAssignOvertimeEvent>(this, &Self::OnRequestAssignOvertime));
    AddEntry(new TypedOnEventEntry<Self, PlanProjectsChangedEvent>(this, &Self::OnPlanProjectsChanged));
    AddEntry(new TypedOnEventEntry<Self, PlanRowChangedEvent>(this, &Self::OnPlanRowChanged));
}

PlanActivityViewBehaviour::~PlanActivityViewBehaviour() = default;

COLORREF PlanActivityViewBehaviour::GetBackgroundColour()
{
    return GetOptions().GetPlanColor();
}

// Minutes and weekday are both taken from the start of the plan's period, so the two origins
// describe the same moment; without a plan both are 0.
int PlanActivityViewBehaviour::GetOriginMinutes()
{
    return plan_ ? plan_->GetPeriod().From().ToMinutes() : 0;
}

int PlanActivityViewBehaviour::GetOriginWeekday()
{
    return plan_ ? plan_->GetPeriod().From().Weekday() : 0;
}

// The flag is set on the plan itself, not on this view, so other users of the same plan meet it
// too.
void PlanActivityViewBehaviour::SetCommandPending(int pending)
{
    if (plan_) plan_->SetBusy(pending);
}

// Repaints nothing directly: the refresh goes out as an event, and whoever listens for it does the
// work.
void PlanActivityViewBehaviour::Refresh()
{
    PublishEvent(new PlanRefreshedEvent);
}

PlanInstance* PlanActivityViewBehaviour::GetPlanInstance()
{
    return PlanInstanceOf(plan_);
}

PlanViewPictureBehaviour* PlanActivityViewBehaviour::CreatePictureBehaviour()
{
    return new ActivityPlanViewPictureBehaviour(1);
}

// A dropped assignment changes what the bar is made of, so the bar is made again; a mere redraw of
// the row would leave the old assignments in the picture.
void PlanActivityViewBehaviour::OnPlanDropAssignment(PlanDropAssignmentEvent* event)
{
    RebuildItemBar(event->GetItem());
}

// The item must have entered its row before this event arrives, since the bar goes to the row the
// item is on.
void PlanActivityViewBehaviour::OnPlanAddTask(PlanAddTaskEvent* event)
{
    ShowItemBar(event->GetItem());
}

// A moved item takes the same path as a changed assignment: its bar is replaced, not shifted.
void PlanActivityViewBehaviour::OnPlanMoveActivity(PlanMoveActivityEvent* event)
{
    RebuildItemBar(event->GetItem());
}

void PlanActivityViewBehaviour::OnPlanRemoveTask(PlanRemoveTaskEvent* event)
{
    DropItemBar(event->GetItem());
}

// The false keeps the visitor to the row picture alone, where the new bar is added, and spares a
// walk through the bars already there.
void PlanActivityViewBehaviour::OnPlanAddProjectActivity(PlanAddProjectActivityEvent* event)
{
    AddProjectActivityGraphic add(event->GetActivity());
    ChangeProjectRow(event->GetTask(), add, false);
}

// The visitor is run until a pass removes nothing: if each pass takes out one graphic, three
// graphics need four passes. The task comes with the event because TaskOf needs a plan item or an
// Abe row, which a removed activity may no longer have.
void PlanActivityViewBehaviour::OnPlanRemoveProjectActivity(PlanRemoveProjectActivityEvent* event)
{
    RemoveProjectActivityGraphic remove(event->GetActivity());
    RemoveFromProjectRow(event->GetTask(), remove);
}

// A project can spread over several rows, so one walk over the whole picture gathers their keys
// first and the rows are then redrawn together.
void PlanActivityViewBehaviour::OnProjectAttribChanged(ProjectAttribChangedEvent* event)
{
    RowKeyList keys;
    DoContainProject collect(event->GetProject(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    RedrawRows(keys);
}

// The left activity's project stands for the whole constraint. Without the null test, a constraint
// whose left activity has no project would count as belonging to the network when none shows.
bool PlanActivityViewBehaviour::IsPertProjectConstraint(RelativeConstraint<Time>* constraint)
{
    Project<Time>* pert = GetPlanProjectModeManager().PertModeProject();
    return pert && constraint->GetLhs()->GetProject() == pert;
}

// A constraint of another project is passed by, because the lines in the picture are those of the
// network's project alone.
void PlanActivityViewBehaviour::OnPlanAddConstraint(PlanAddConstraintEvent* event)
{
    if (IsPertProjectConstraint(event->GetConstraint())) AddConstraintLine(event->GetConstraint());
}

// Uses the same test as the adding, so both treat the same constraints. The test reads the left
// activity's project, so the removed constraint must still name its activities when the event
// arrives.
void PlanActivityViewBehaviour::OnPlanRemoveConstraint(PlanRemoveConstraintEvent* event)
{
    if (IsPertProjectConstraint(event->GetConstraint())) DropConstraintLine(event->GetConstraint());
}

// The row is found through the decision point's activity, and true sends the visitor through
// everything in that row. For an activity on no row TaskOf gives null and nothing changes.
void PlanActivityViewBehaviour::OnPlanAddDecisionPoint(PlanAddDecisionPointEvent* event)
{
    AddPlanDecisionPointGraphic add(event->GetDecisionPoint());
    ChangeProjectRow(TaskOf(event->GetDecisionPoint()->GetActivity()), add, true);
}

// The decision point must still name its activity after its removal, as that is the only way to
// the row here.
void PlanActivityViewBehaviour::OnPlanRemoveDecisionPoint(PlanRemoveDecisionPointEvent* event)
{
    RemovePlanDecisionPointGraphic remove(event->GetDecisionPoint());
    ChangeProjectRow(TaskOf(event->GetDecisionPoint()->GetActivity()), remove, true);
}

// Needs no project test: a constraint without a line in the picture, such as one of another
// project, is skipped by RedrawConstraintLine itself.
void PlanActivityViewBehaviour::OnPlanEditConstraint(PlanEditConstraintEvent* event)
{
    RedrawConstraintLine(event->GetConstraint());
}

// The row picture alone is enough here, as AddProjectAbeVisitor does its work there and then ends
// the walk.
void PlanActivityViewBehaviour::OnAddPlanProjectActivityAbe(AddPlanProjectActivityAbeEvent* event)
{
    AddProjectAbeVisitor add(event->GetAbe());
    ChangeProjectRow(event->GetTask(), add, false);
}

// The Abe's bar is a child of the row picture, so the removing visitor has to go through the whole
// row; with false it would not get to the bar.
void PlanActivityViewBehaviour::OnRemovePlanProjectActivityAbe(RemovePlanProjectActivityAbeEvent* event)
{
    RemoveProjectAbeVisitor remove(event->GetAbe());
    ChangeProjectRow(event->GetTask(), remove, true);
}

// The graphics in the row stay as they are and only a repaint follows, unlike a moved plan item,
// whose bar is made again.
void PlanActivityViewBehaviour::OnMovePlanProjectActivityAbe(MovePlanProjectActivityAbeEvent* event)
{
    RedrawTaskRow(event->GetTask());
}

void PlanActivityViewBehaviour::OnProjectActivityText(ProjectActivityTextEvent* event)
{
    RedrawTaskRow(event->GetTask());
}

// An activity shown only as an Abe has no plain bar, so no row is redrawn for it.
void PlanActivityViewBehaviour::OnProjectActivityAttrib(ProjectActivityAttribEvent* event)
{
    // The search answers -1 when no row shows the activity; every other key, 0 included, is a row
    // to redraw.
    const int key = activityRows_.Find(GetView()->GetPicture(), event->GetActivity());
    if (key != -1) RedrawRow(key);
}

// This visitor is built from the row picture as well as the activity, so it can be made only once
// the row is found; ChangeRowOfActivity does both in that order.
void PlanActivityViewBehaviour::OnRequestSplitPlanProjectActivity(RequestSplitPlanProjectActivityEvent* event)
{
    ChangeRowOfActivity<AddSplitPlanProjectActivityGraphic>(event->GetActivity());
}

// An absolute constraint belongs to one activity, not to a pair, so it is shown in that activity's
// row and does not depend on the PERT project.
void PlanActivityViewBehaviour::OnPlanAddAbsoluteConstraint(PlanAddAbsoluteConstraintEvent* event)
{
    AddAbsoluteConstraintGraphic add(event->GetConstraint());
    ChangeProjectRow(TaskOf(event->GetConstraint()->GetActivity()), add, true);
}

// Here too the row is reached through the constraint's activity, which the constraint must still
// name after it has been removed.
void PlanActivityViewBehaviour::OnPlanRemoveAbsoluteConstraint(PlanRemoveAbsoluteConstraintEvent* event)
{
    RemoveAbsoluteConstraintGraphic remove(event->GetConstraint());
    ChangeProjectRow(TaskOf(event->GetConstraint()->GetActivity()), remove, true);
}

// The request itself names the project whose lines are wanted, so there is no check against the
// PERT project.
void PlanActivityViewBehaviour::OnCreatePlanConstraintPictureRequest(
    CreatePlanConstraintPictureRequest* event)
{
    AddConstraintPicture(event->GetProject());
}

// Nothing is read from the request, because the constraint picture goes as a whole, whichever
// project it was made for.
void PlanActivityViewBehaviour::OnRemovePlanConstraintPictureRequest(RemovePlanConstraintPictureRequest*)
{
    RemoveConstraintPicture();
}

// Works like the split request: the graphic goes into the activity's row, and nothing happens when
// the activity is on no row.
void PlanActivityViewBehaviour::OnRequestAssignOvertime(RequestAssignOvertimeEvent* event)
{
    ChangeRowOfActivity<AddAssignOvertimeGraphic>(event->GetActivity());
}

// The null rectangle marks the whole client area for repainting, and FALSE leaves out erasing the
// background first. No bar is rebuilt here.
void PlanActivityViewBehaviour::OnPlanProjectsChanged(PlanProjectsChangedEvent*)
{
    GetView()->GetWindow()->InvalidateRect(nullptr, FALSE);
}

// The bars are rebuilt when the visitor goes, before the row is redrawn.
void PlanActivityViewBehaviour::OnPlanRowChanged(PlanRowChangedEvent* event)
{
    int key = 0;
    // The key counts only when a row is found, so the method leaves before using it otherwise.
    Graphic* row = FindTaskRow(event->GetTask(), key);
    if (!row) return;
    {
        // Keep the inner block: without it the visitor would live until the method returns, and
        // RedrawRow would be called while the old bars were still in the row.
        RefreshVisitor refresh;
        row->AcceptAll(&refresh);
    }
    RedrawRow(key);
}
