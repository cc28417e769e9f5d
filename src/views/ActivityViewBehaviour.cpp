/*
 * Lets an activity view react to events. The constructor ties each event type to a handler; the
 * handlers for task structure and project moves first check that the event concerns this view's
 * plan, while those for persons and resources have a visitor collect the keys of the rows
 * concerned. A project move takes two handlers: the one before it leaves the old area of the
 * constraint lines in the event, and the one after it joins that with the new area. Rows are
 * redrawn by publishing an event, areas by invalidating the window.
 */
#include "views/ActivityViewBehaviour.h"

#include "app/settings/ProjectOptions.h"
#include "catalogues/PersonAttributesChangedEvent.h"
#include "commands/PostProjectMovedEvent.h"
#include "commands/PreProjectMovedEvent.h"
#include "commands/TaskStructureChangedEvent.h"
#include "commands/TaskStructureRebuildEvent.h"
#include "commands/TaskStructureReorderEvent.h"
#include "core/EventBus.h"
#include "core/ResourceAttributesChangedEvent.h"
#include "core/TypedOnEventEntry.h"
#include "graphics/CalculateInvalidRectOfProject.h"
#include "graphics/PlanViewPicture.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/Rect.h"
#include "views/ActivityPlanViewPictureBehaviour.h"
#include "views/CanAcceptProjectEvent.h"
#include "views/CanAcceptTaskEvent.h"
#include "views/DCSetup.h"
#include "views/DoContainPerson.h"
#include "views/DoContainResource.h"
#include "views/IPlanView.h"
#include "views/MappedWindowDC.h"
#include "views/RedrawItemEvent.h"

ActivityViewBehaviour::ActivityViewBehaviour(IPlanView* view) : PlanViewBehaviour(view)
{
    using Self = ActivityViewBehaviour;
    // An entry calls its handler on this object through a member pointer, so a handler added to
    // the class also needs an entry.
    AddEntry(new TypedOnEventEntry<Self, TaskStructureChangedEvent>(this, &Self::OnTaskStructureChanged));
    AddEntry(new TypedOnEventEntry<Self, TaskStructureRebuildEvent>(this, &Self::OnTaskStructureRebuild));
    AddEntry(new TypedOnEventEntry<Self, TaskStructureReorderEvent>(this, &Self::OnTaskStructureReorder));
    AddEntry(
        new TypedOnEventEntry<Self, PersonAttributesChangedEvent>(this, &Self::OnPersonAttributesChanged));
    AddEntry(new TypedOnEventEntry<Self, ResourceAttributesChangedEvent>(this,
                                                                         &Self::OnResourceAttributesChanged));
    AddEntry(new TypedOnEventEntry<Self, PreProjectMovedEvent>(this, &Self::OnPreProjectMoved));
    AddEntry(new TypedOnEventEntry<Self, PostProjectMovedEvent>(this, &Self::OnPostProjectMoved));
}

PlanViewPictureBehaviour* ActivityViewBehaviour::CreatePictureBehaviour()
{
    return new ActivityPlanViewPictureBehaviour;
}

void ActivityViewBehaviour::OnTaskStructureChanged(TaskStructureChangedEvent* event)
{
    if (IsOwnPlan(event->GetContext())) GetView()->Refresh();
}

void ActivityViewBehaviour::OnTaskStructureRebuild(TaskStructureRebuildEvent* event)
{
    if (IsOwnPlan(event->GetContext())) GetView()->Refresh2();
}

// The visitor learns the order in which this view shows the tasks.
void ActivityViewBehaviour::OnTaskStructureReorder(TaskStructureReorderEvent* event)
{
    if (IsOwnPlan(event->GetContext())) GetView()->VisitRows(&event->GetVisitor());
}

// Activity rows show employees only through their assignments, and only while those are shown.
void ActivityViewBehaviour::OnPersonAttributesChanged(PersonAttributesChangedEvent* event)
{
    if (!GetProjectOptions().GetShowAssignments()) return;
    RowKeyList keys;
    // The visitor writes into keys during the walk; the redraws start only when the walk is over.
    DoContainPerson collect(event->GetPerson(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    RedrawRows(keys);
}

void ActivityViewBehaviour::OnResourceAttributesChanged(ResourceAttributesChangedEvent* event)
{
    // Unlike the handler for persons, this one runs whether or not assignments are shown.
    RowKeyList keys;
    DoContainResource collect(event->GetResource(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    RedrawRows(keys);
}

// Only the views of the moving project's plan take part: a view of another plan would put its own
// lines' area in place of theirs, and that plan's lines do not move.
void ActivityViewBehaviour::OnPreProjectMoved(PreProjectMovedEvent* event)
{
    // Measured now because the picture still has the lines in their old place; the event carries
    // the result to OnPostProjectMoved.
    if (IsOwnPlan(event->GetContext())) *event->GetArea() = ConstraintLinesArea();
}

// The lines' area before the move and after it.
void ActivityViewBehaviour::OnPostProjectMoved(PostProjectMovedEvent* event)
{
    if (!IsOwnPlan(event->GetContext())) return;
    const RECT after = ConstraintLinesArea();
    RECT area{};
    // One rectangle covers both places: 10 to 50 before and 30 to 90 after give 10 to 90.
    // UnionRect ignores an empty rectangle, so a plan that had no lines before simply yields the
    // new area.
    UnionRect(&area, &after, &event->GetArea());
    // Erasing the background removes the lines from the place they have left.
    InvalidatePlanArea(area, true);
}

// The finder sets row to null at its construction and writes itemKey only on a match, so callers
// must check the returned row before they use the key.
Graphic* ActivityViewBehaviour::FindTaskRow(Task* task, int& itemKey)
{
    Graphic* row = nullptr;
    CanAcceptTaskEvent finder(task, row, itemKey);
    GetView()->GetPicture()->AcceptAll(&finder);
    return row;
}

Graphic* ActivityViewBehaviour::FindProjectRow(Task* task, int& itemKey)
{
    Graphic* row = nullptr;
    CanAcceptProjectEvent finder(task, row, itemKey);
    GetView()->GetPicture()->AcceptAll(&finder);
    return row;
}

void ActivityViewBehaviour::RedrawRow(int itemKey)
{
    // The window goes along with the key to say which view the row belongs to.
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), itemKey));
}

void ActivityViewBehaviour::RedrawRows(const RowKeyList& itemKeys)
{
    for (const int key : itemKeys)
        RedrawRow(key);
}

void ActivityViewBehaviour::InvalidatePlanArea(const RECT& planArea, bool erase)
{
    if (IsRectEmpty(&planArea)) return;
    // LPtoDP converts in place, so it works on a copy and the caller's area stays in plan
    // coordinates.
    RECT device = planArea;
    {
        // The grid setup gives the context the mapping that LPtoDP needs. The inner block ends the
        // context's life before the window is invalidated.
        MappedWindowDC dc(GetView()->CreateGridDCSetup(), GetView()->GetWindow2());
        dc->LPtoDP(&device);
    }
    // An area that was not empty can become so in whole pixels: at 10 units a pixel, 12 to 14
    // shrinks to 1 to 1.
    if (IsRectEmpty(&device)) return;
    GetView()->GetWindow()->InvalidateRect(&device, erase ? TRUE : FALSE);
}

bool ActivityViewBehaviour::IsOwnPlan(PlanKey plan)
{
    PlanInstance* own = GetPlanInstance();
    // Without a plan of its own the view matches no key, and the handlers that ask here do
    // nothing.
    return own && plan == PlanKeyOf(own);
}

RECT ActivityViewBehaviour::ConstraintLinesArea()
{
    // The visitor works on this rectangle by reference. If it meets no lines the rectangle stays
    // all zero, which InvalidatePlanArea skips and UnionRect ignores.
    RECT area{0, 0, 0, 0};
    CalculateInvalidRectOfProject collect(area);
    GetView()->GetPicture()->AcceptAll(&collect);
    return area;
}
