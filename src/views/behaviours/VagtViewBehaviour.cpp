/*
 * Turns events into changes of a duty window's picture, rows or stamper. Employee list events
 * count only when their plan key matches the plan instance the derived class gives; stamping and
 * work team events are not filtered. The steps that add, remove or rebuild a duty bar share one
 * path: find the row that shows the duty's employee, run a visitor on it, then publish a redraw
 * for that row's key. They are templates over the time type, instantiated at the end for Time and
 * TimeSpan.
 */
#include "views/behaviours/VagtViewBehaviour.h"

#include "catalogues/duties/DeselectVagtTypeEvent.h"
#include "catalogues/duties/SelectVagtTypeEvent.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "commands/structure/ResourceStructureChangedEvent.h"
#include "commands/structure/ResourceStructureRebuildEvent.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "dragdrop/DragSession.h"
#include "graphics/bars/AddPlanItemGraphic.h"
#include "graphics/bars/RemovePlanItemGraphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "views/behaviours/AddOffsetFrameVisitor.h"
#include "views/behaviours/DutyPlanViewPictureBehaviour.h"
#include "views/finders/CanAcceptResourceEvent.h"
#include "views/finders/DoContainTaskType.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/planview/VagtStamperScenario.h"
#include "views/planview/VagtStamperState.h"

VagtViewBehaviour::VagtViewBehaviour(IPlanView* view) : PlanViewBehaviour(view)
{
    using Self = VagtViewBehaviour;
    AddEntry(
        new TypedOnEventEntry<Self, ResourceStructureChangedEvent>(this, &Self::OnResourceStructureChanged));
    AddEntry(
        new TypedOnEventEntry<Self, ResourceStructureRebuildEvent>(this, &Self::OnResourceStructureRebuild));
    AddEntry(
        new TypedOnEventEntry<Self, ResourceStructureReorderEvent>(this, &Self::OnResourceStructureReorder));
    AddEntry(new TypedOnEventEntry<Self, SelectVagtTypeEvent>(this, &Self::OnSelectVagtType));
    AddEntry(new TypedOnEventEntry<Self, DeselectVagtTypeEvent>(this, &Self::OnDeselectVagtType));
    AddEntry(new TypedOnEventEntry<Self, TaskAttributesChangedEvent>(this, &Self::OnTaskAttributesChanged));
}

PlanViewPictureBehaviour* VagtViewBehaviour::CreatePictureBehaviour()
{
    return new DutyPlanViewPictureBehaviour;
}

// Drags of duties, assignments and employees; kinds 6 and 9 belong to other targets.
IPlanViewDropTargetImpl* VagtViewBehaviour::CreateDropTargetImpl(DragSession* session, PlanViewDropTarget*)
{
    // A missing session counts as kind 0, which the range check refuses, so it gets no drop
    // target.
    const int kind = session ? session->GetKind() : 0;
    if (kind < 1 || kind > 11 || kind == 6 || kind == 9) return nullptr;
    return CreatePlanItemDropTargetImpl(GetView(), session);
}

void VagtViewBehaviour::OnResourceStructureChanged(ResourceStructureChangedEvent* event)
{
    if (IsOwnPlan(event->GetContext())) GetView()->Refresh();
}

void VagtViewBehaviour::OnResourceStructureRebuild(ResourceStructureRebuildEvent* event)
{
    if (IsOwnPlan(event->GetContext())) GetView()->Refresh2();
}

// Each view links its own rows: a walk shared between views would link one view's first employee
// to another view's last.
void VagtViewBehaviour::OnResourceStructureReorder(ResourceStructureReorderEvent* event)
{
    if (!IsOwnPlan(event->GetContext())) return;
    ResourceStructureVisitor links;
    GetView()->VisitRows(&links);
}

// A stamper still running goes first, with its tooltip preventer, so the new one's preventer is
// the only one and gives the view's tooltips back when it ends.
void VagtViewBehaviour::OnSelectVagtType(SelectVagtTypeEvent* event)
{
    GetView()->EndStamper();
    auto* state = new VagtStamperState(event->GetVagtType(), event->GetSource());
    GetView()->SetStamper(new VagtStamperScenario(GetView(), state));
}

void VagtViewBehaviour::OnDeselectVagtType(DeselectVagtTypeEvent*)
{
    GetView()->EndStamper();
}

void VagtViewBehaviour::OnTaskAttributesChanged(TaskAttributesChangedEvent* event)
{
    RowKeyList keys;
    // The visitor fills the key list while it walks the picture. The redraws are published from
    // the list after the walk has ended.
    DoContainTaskType collect(event->GetTaskType(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    for (const int key : keys)
        RedrawRow(key);
}

Graphic* VagtViewBehaviour::FindResourceRow(Resource* resource, int& itemKey)
{
    // The key is a second result: callers start it at 0 and use it only when a row came back.
    return FindEmployeeRow(GetView()->GetPicture(), resource, itemKey);
}

void VagtViewBehaviour::RedrawRow(int itemKey)
{
    // The event names this view's window beside the key, so the key is paired with the view it
    // belongs to.
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), itemKey));
}

template <class Duty> void VagtViewBehaviour::AddDutyBar(Duty* duty)
{
    int key = 0;
    Graphic* row = FindResourceRow(duty->GetResource(), key);
    if (!row) return;
    // The row itself accepts the adding visitor, while removal goes to the row's children, where
    // the bars are.
    AddPlanItemGraphic add(duty);
    row->Accept(&add);
    RedrawRow(key);
}

template <class Duty> void VagtViewBehaviour::RemoveDutyBar(Duty* duty)
{
    int key = 0;
    // The row is found through the duty's resource, so the duty must still name its employee when
    // the removal is announced.
    Graphic* row = FindResourceRow(duty->GetResource(), key);
    if (!row) return;
    RemovePlanItemGraphic remove(duty);
    row->AcceptChildren(&remove);
    RedrawRow(key);
}

template <class Duty> void VagtViewBehaviour::RebuildDutyBar(Duty* duty)
{
    int key = 0;
    Graphic* row = FindResourceRow(duty->GetResource(), key);
    if (!row) return;
    RemovePlanItemGraphic remove(duty);
    // A false answer means that the row held no bar for this duty. Stopping here keeps a rebuild
    // from adding a bar the view did not show, and skips the redraw.
    if (!row->AcceptChildren(&remove)) return;
    AddPlanItemGraphic add(duty);
    row->Accept(&add);
    RedrawRow(key);
}

template <class TimeT>
void VagtViewBehaviour::FrameAssignment(ptrlist<OffsetFrame>& frames,
                                        Assignment<Resource, Task, TimeT>* piece)
{
    // A piece leads to its row through its requirement and the duty that requirement belongs to.
    // Where a link is null there is no employee to look for, and nothing is framed.
    if (!piece || !piece->GetRequirement() || !piece->GetRequirement()->GetPlanItem()) return;
    int key = 0;
    Graphic* row = FindResourceRow(piece->GetRequirement()->GetPlanItem()->GetResource(), key);
    if (!row) return;
    // The visitor gets the caller's frame list together with the row's key and the window. Unlike
    // the bar steps, this one publishes no redraw.
    AddOffsetFrameVisitor frame(GetView()->GetWindow(), frames, key, piece);
    row->AcceptAll(&frame);
}

bool VagtViewBehaviour::IsOwnPlan(PlanKey plan)
{
    PlanInstance* own = GetPlanInstance();
    // Without a plan instance the answer is false, so such a view leaves employee list events
    // alone.
    return own && plan == PlanKeyOf(own);
}

// The template bodies are in this source file, so code elsewhere can link only against the
// instantiations listed here. A duty with another time type needs its own lines.
template void VagtViewBehaviour::AddDutyBar(PlanItem<Resource, Task, Time>*);
template void VagtViewBehaviour::AddDutyBar(PlanItem<Resource, Task, TimeSpan>*);
template void VagtViewBehaviour::RemoveDutyBar(PlanItem<Resource, Task, Time>*);
template void VagtViewBehaviour::RemoveDutyBar(PlanItem<Resource, Task, TimeSpan>*);
template void VagtViewBehaviour::RebuildDutyBar(PlanItem<Resource, Task, Time>*);
template void VagtViewBehaviour::RebuildDutyBar(PlanItem<Resource, Task, TimeSpan>*);
template void VagtViewBehaviour::FrameAssignment(ptrlist<OffsetFrame>&, Assignment<Resource, Task, Time>*);
template void VagtViewBehaviour::FrameAssignment(ptrlist<OffsetFrame>&,
                                                 Assignment<Resource, Task, TimeSpan>*);
