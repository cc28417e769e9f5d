/*
 * Keeps the picture of an activity view in step with the model by turning events and direct calls
 * into graphic changes and redraws. Structure and project move events are first matched against
 * the view's own plan, while person and resource changes are matched by walking the picture. A row
 * change finds the row of a task, sends a visitor into it and publishes a redraw with the row's
 * key. Constraint lines lie outside the rows, so their visitors collect an area in plan
 * coordinates instead, which InvalidatePlanArea maps to the window.
 */
#include "views/behaviours/ActivityViewBehaviour.h"

#include "app/settings/ProjectOptions.h"
#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "commands/projects/PostProjectMovedEvent.h"
#include "commands/projects/PreProjectMovedEvent.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "commands/structure/TaskStructureRebuildEvent.h"
#include "commands/structure/TaskStructureReorderEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/bars/AddPlanItemGraphic.h"
#include "graphics/bars/RemovePlanItemGraphic.h"
#include "graphics/constraints/CalculateInvalidRectOfProject.h"
#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/DoCalculateConstraintBounds.h"
#include "graphics/constraints/DoCreateConstraintGraphic.h"
#include "graphics/constraints/DoDeleteConstraintGraphic.h"
#include "graphics/constraints/DoRemoveConstraintPicture.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "views/behaviours/ActivityPlanViewPictureBehaviour.h"
#include "views/behaviours/CreateActivityDropTargetImpl.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/finders/CanAcceptTaskEvent.h"
#include "views/finders/DoContainPerson.h"
#include "views/finders/DoContainResource.h"
#include "views/finders/RowWalk.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"

#include <type_traits>

ActivityViewBehaviour::ActivityViewBehaviour(IPlanView* view) : PlanViewBehaviour(view)
{
    using Self = ActivityViewBehaviour;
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
    // Leaves planRows at its default of 0, which means no rubber band and no entry for marking
    // tasks unavailable; a view that needs these has to override this method.
    return new ActivityPlanViewPictureBehaviour;
}

IPlanViewDropTargetImpl* ActivityViewBehaviour::CreateDropTargetImpl(DragSession* session,
                                                                     PlanViewDropTarget* target)
{
    return CreateActivityDropTargetImpl(GetView(), session, target);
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
    // The visitor only gathers the keys of matching rows in the list; the redraws are published
    // after the walk has ended.
    DoContainPerson collect(event->GetPerson(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    RedrawRows(keys);
}

void ActivityViewBehaviour::OnResourceAttributesChanged(ResourceAttributesChangedEvent* event)
{
    // Not tied to the option that shows assignments, unlike a change of a person.
    RowKeyList keys;
    DoContainResource collect(event->GetResource(), keys);
    GetView()->GetPicture()->AcceptAll(&collect);
    RedrawRows(keys);
}

// Only the views of the moving project's plan take part: a view of another plan would put its own
// lines' area in place of theirs, and that plan's lines do not move.
void ActivityViewBehaviour::OnPreProjectMoved(PreProjectMovedEvent* event)
{
    // Written through the pointer in the event while the lines still stand in their old places;
    // after the move the picture could no longer yield this area.
    if (IsOwnPlan(event->GetContext())) *event->GetArea() = ConstraintLinesArea();
}

// The lines' area before the move and after it.
void ActivityViewBehaviour::OnPostProjectMoved(PostProjectMovedEvent* event)
{
    if (!IsOwnPlan(event->GetContext())) return;
    const RECT after = ConstraintLinesArea();
    RECT area{};
    // UnionRect ignores an empty rectangle, so lines that had no area before the move still get
    // their new one redrawn. If the lines reached from 10 to 50 across before and from 30 to 80
    // after, the result spans 10 to 80.
    UnionRect(&area, &after, &event->GetArea());
    InvalidatePlanArea(area, true);
}

Graphic* ActivityViewBehaviour::FindTaskRow(Task* task, int& itemKey)
{
    // A null result means that the view shows no row for the task; itemKey is to be used only when
    // a row comes back, as the callers below do.
    return FindActivityRow(GetView()->GetPicture(), task, itemKey);
}

Graphic* ActivityViewBehaviour::FindProjectRow(Task* task, int& itemKey)
{
    return FindActivityRow(GetView()->GetPicture(), task, itemKey);
}

void ActivityViewBehaviour::RedrawRow(int itemKey)
{
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), itemKey));
}

void ActivityViewBehaviour::RedrawRows(const RowKeyList& itemKeys)
{
    for (const int key : itemKeys)
        RedrawRow(key);
}

// Takes an area in the logical coordinates of the grid. With erase set, the background of the area
// is erased as well before it is painted again.
void ActivityViewBehaviour::InvalidatePlanArea(const RECT& planArea, bool erase)
{
    // The collecting visitors start from 0, 0, 0, 0, so a change that touched no line ends here.
    if (IsRectEmpty(&planArea)) return;
    RECT device = planArea;
    {
        // The DC carries the mapping of the grid, which LPtoDP needs to turn plan coordinates into
        // device ones. The inner scope gives the DC up before the window is invalidated.
        MappedWindowDC dc(GetView()->CreateGridDCSetup(), GetView()->GetWindow2());
        dc->LPtoDP(&device);
    }
    // An area that was not empty can become so by the mapping: at ten logical units to a pixel, a
    // strip four units wide may have both edges rounded to the same pixel.
    if (IsRectEmpty(&device)) return;
    GetView()->GetWindow()->InvalidateRect(&device, erase ? TRUE : FALSE);
}

bool ActivityViewBehaviour::IsOwnPlan(PlanKey plan)
{
    PlanInstance* own = GetPlanInstance();
    // A view without a plan owns none, so events that are checked here pass it by.
    return own && plan == PlanKeyOf(own);
}

RECT ActivityViewBehaviour::ConstraintLinesArea()
{
    RECT area{0, 0, 0, 0};
    // The visitor holds on to area and widens it during the walk; without any lines it stays
    // empty.
    CalculateInvalidRectOfProject collect(area);
    // Rows are left out of the walk, since the lines hang in a picture of their own beside them.
    AcceptAllButRows(GetView()->GetPicture(), collect);
    return area;
}

template <class TimeT> Task* ActivityViewBehaviour::TaskOf(ProjectActivity<TimeT>* activity)
{
    // An activity may be null or stand on no row; both give a null task instead of a failed
    // access.
    auto* row = activity ? activity->GetRow() : nullptr;
    return row ? row->GetItem() : nullptr;
}

void ActivityViewBehaviour::ChangeProjectRow(Task* task, Visitor& change, bool wholeRow)
{
    int key = 0;
    Graphic* row = FindProjectRow(task, key);
    if (!row) return;
    // With wholeRow the visitor also reaches the graphics inside the row; otherwise only the row's
    // own graphic receives it.
    if (wholeRow)
        row->AcceptAll(&change);
    else
        row->Accept(&change);
    RedrawRow(key);
}

// The remove visitor must report a change only when it has really taken a graphic out, since the
// loop walks again after each reported change and would otherwise not end. The row is redrawn even
// if nothing was removed.
void ActivityViewBehaviour::RemoveFromProjectRow(Task* task, Visitor& remove)
{
    int key = 0;
    Graphic* row = FindProjectRow(task, key);
    if (!row) return;
    // A visitor removes one graphic a walk, since the walk stops at a change.
    while (row->AcceptAll(&remove)) {
    }
    RedrawRow(key);
}

void ActivityViewBehaviour::RedrawTaskRow(Task* task)
{
    int key = 0;
    // The key is valid only if the row was found, so a task without a row in this view causes no
    // redraw.
    if (FindTaskRow(task, key)) RedrawRow(key);
}

namespace
{
// The task of the row an item stands on, if any.
template <class TimeT> Task* RowTaskOf(PlanItem<Task, Resource, TimeT>* item)
{
    return item && item->GetRow() ? item->GetRow()->GetItem() : nullptr;
}

// Takes every bar of the item off the row (a visitor removes one graphic a walk); tells whether
// there was one.
template <class TimeT> bool RemoveItemBars(Graphic& row, PlanItem<Task, Resource, TimeT>* item)
{
    RemovePlanItemGraphic remove(item);
    bool removed = false;
    // An item with two bars takes three walks: two that each remove one, and a last that finds
    // none and ends the loop.
    while (row.AcceptAll(&remove))
        removed = true;
    return removed;
}
} // namespace

template <class TimeT> void ActivityViewBehaviour::RebuildItemBar(PlanItem<Task, Resource, TimeT>* item)
{
    int key = 0;
    Graphic* row = FindTaskRow(RowTaskOf(item), key);
    // Only replaces a bar that was there: an item without one stays hidden, and the row is not
    // redrawn. ShowItemBar is the method that adds a bar in either case.
    if (!row || !RemoveItemBars(*row, item)) return;
    AddPlanItemGraphic add(item);
    // Accept, not AcceptAll, so the visitor meets the row once and is not sent on to the graphics
    // inside it.
    row->Accept(&add);
    RedrawRow(key);
}

template <class TimeT> void ActivityViewBehaviour::ShowItemBar(PlanItem<Task, Resource, TimeT>* item)
{
    int key = 0;
    Graphic* row = FindTaskRow(RowTaskOf(item), key);
    if (!row) return;
    // Old bars go first, so showing an item that already has a bar leaves it with one and not two.
    // Whether any were removed does not matter here.
    RemoveItemBars(*row, item);
    AddPlanItemGraphic add(item);
    row->Accept(&add);
    RedrawRow(key);
}

template <class TimeT> void ActivityViewBehaviour::DropItemBar(PlanItem<Task, Resource, TimeT>* item)
{
    int key = 0;
    Graphic* row = FindTaskRow(RowTaskOf(item), key);
    // Redrawn only if a bar was really taken off, so dropping an item that is not shown costs no
    // repaint.
    if (row && RemoveItemBars(*row, item)) RedrawRow(key);
}

namespace
{
// Chooses the line graphic by the time type: Time gives the plan's kind, and TimeSpan, the other
// type instantiated below, the template's.
template <class TimeT>
using ConstraintLineOf =
    std::conditional_t<std::is_same_v<TimeT, Time>, PlanConstraintGraphic, TemplateConstraintGraphic>;
} // namespace

// Appended last, so the lines are drawn over the rows.
template <class TimeT> void ActivityViewBehaviour::AddConstraintPicture(Project<TimeT>* project)
{
    PlanViewPicture* picture = GetView()->GetPicture();
    // Created even without a project; the picture then simply has no lines in it.
    auto* lines = new ConstraintPicture(GetView(), &picture->GetGridDecorators());
    if (project)
        for (RelativeConstraint<TimeT>* constraint : project->GetRelativeConstraints())
            lines->AddChild(new ConstraintLineOf<TimeT>(GetView(), constraint));
    picture->AddChild(lines);
}

void ActivityViewBehaviour::RemoveConstraintPicture()
{
    PlanViewPicture* picture = GetView()->GetPicture();
    DoRemoveConstraintPicture remove(picture);
    // One walk, not a loop as for bars, which suits a view with a single constraint picture. Take
    // the old one away before adding another.
    picture->AcceptAll(&remove);
}

template <class TimeT> void ActivityViewBehaviour::AddConstraintLine(RelativeConstraint<TimeT>* constraint)
{
    RECT area{0, 0, 0, 0};
    DoCreateConstraintGraphic create(GetView(), constraint, area);
    // The visitor reports the new line's extent through area, so the area can be invalidated only
    // after this walk. If no line was made, area stays empty and nothing is redrawn.
    GetView()->GetPicture()->AcceptAll(&create);
    InvalidatePlanArea(area, false);
}

template <class TimeT> void ActivityViewBehaviour::DropConstraintLine(RelativeConstraint<TimeT>* constraint)
{
    RECT area{0, 0, 0, 0};
    {
        // The inner scope ends the visitor before the redraw, so whatever its destructor still
        // does is done by then.
        DoDeleteConstraintGraphic remove(constraint, area);
        GetView()->GetPicture()->AcceptAll(&remove);
    }
    InvalidatePlanArea(area, false);
}

template <class TimeT> void ActivityViewBehaviour::RedrawConstraintLine(RelativeConstraint<TimeT>* constraint)
{
    RECT area{0, 0, 0, 0};
    // The constructor does all the work: it is given the picture and fills area at once, which is
    // why no walk follows.
    DoCalculateConstraintBounds bounds(GetView()->GetPicture(), constraint, area);
    InvalidatePlanArea(area, false);
}

// The template bodies stand in this file, so other files can link only against the instantiations
// listed here. A new template method that is called from elsewhere needs a line for Time and one
// for TimeSpan; the local helpers need none, as they are used only here.
template Task* ActivityViewBehaviour::TaskOf(ProjectActivity<Time>*);
template Task* ActivityViewBehaviour::TaskOf(ProjectActivity<TimeSpan>*);
template void ActivityViewBehaviour::RebuildItemBar(PlanItem<Task, Resource, Time>*);
template void ActivityViewBehaviour::RebuildItemBar(PlanItem<Task, Resource, TimeSpan>*);
template void ActivityViewBehaviour::ShowItemBar(PlanItem<Task, Resource, Time>*);
template void ActivityViewBehaviour::ShowItemBar(PlanItem<Task, Resource, TimeSpan>*);
template void ActivityViewBehaviour::DropItemBar(PlanItem<Task, Resource, Time>*);
template void ActivityViewBehaviour::DropItemBar(PlanItem<Task, Resource, TimeSpan>*);
template void ActivityViewBehaviour::AddConstraintPicture(Project<Time>*);
template void ActivityViewBehaviour::AddConstraintPicture(Project<TimeSpan>*);
template void ActivityViewBehaviour::AddConstraintLine(RelativeConstraint<Time>*);
template void ActivityViewBehaviour::AddConstraintLine(RelativeConstraint<TimeSpan>*);
template void ActivityViewBehaviour::DropConstraintLine(RelativeConstraint<Time>*);
template void ActivityViewBehaviour::DropConstraintLine(RelativeConstraint<TimeSpan>*);
template void ActivityViewBehaviour::RedrawConstraintLine(RelativeConstraint<Time>*);
template void ActivityViewBehaviour::RedrawConstraintLine(RelativeConstraint<TimeSpan>*);
