#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "platform/win/base/Geometry.h"
#include "views/behaviours/PlanViewBehaviour.h"
#include "views/rows/RowKeyList.h"

class Graphic;
class PersonAttributesChangedEvent;
class PostProjectMovedEvent;
class PreProjectMovedEvent;
class ResourceAttributesChangedEvent;
class Task;
class TaskStructureChangedEvent;
class TaskStructureRebuildEvent;
class TaskStructureReorderEvent;
class Visitor;
template <class TimeT> class RelativeConstraint;

// What the behaviours of the activity views share: task rows may be dragged and re-parented, the
// activity picture behaviour, the reactions to task-tree changes, to changed employees and to a
// moved project, and the steps that find a task's row and have rows or areas redrawn.
class ActivityViewBehaviour : public PlanViewBehaviour
{
public:
    int CanDragRows() override { return 1; }
    int CanReparentRows() override { return 1; }
    int ReservedCapability() override { return 1; }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override;
    // The activity drop strategies, the same in the plan and in a template window. A plan project
    // activity or plan project dragged over a template window shows its frames, but no template row
    // takes it, so a drop there changes nothing.
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, PlanViewDropTarget* target) override;

    void OnTaskStructureChanged(TaskStructureChangedEvent* event);
    void OnTaskStructureRebuild(TaskStructureRebuildEvent* event);
    void OnTaskStructureReorder(TaskStructureReorderEvent* event);
    void OnPersonAttributesChanged(PersonAttributesChangedEvent* event);
    void OnResourceAttributesChanged(ResourceAttributesChangedEvent* event);
    void OnPreProjectMoved(PreProjectMovedEvent* event);
    void OnPostProjectMoved(PostProjectMovedEvent* event);

protected:
    explicit ActivityViewBehaviour(IPlanView* view);

    // The picture of the first activity row that shows the task, with its item key; null when no
    // row does. The second form serves the handlers that take the task from a project activity.
    Graphic* FindTaskRow(Task* task, int& itemKey);
    Graphic* FindProjectRow(Task* task, int& itemKey);
    // Has the view repaint the rows once the current change is over.
    void RedrawRow(int itemKey);
    void RedrawRows(const RowKeyList& itemKeys);
    // Invalidates an area given in plan coordinates in the view window; an empty one is skipped.
    void InvalidatePlanArea(const RECT& planArea, bool erase);
    // Whether the plan the key names is the one this behaviour shows.
    bool IsOwnPlan(PlanKey plan);
    // The area of the constraint lines of the view's picture, in plan coordinates; empty without lines.
    RECT ConstraintLinesArea();

    // The task whose row shows the activity: that of its first plan item's row, or an Abe's own
    // row; null for an activity on no row.
    template <class TimeT> static Task* TaskOf(ProjectActivity<TimeT>* activity);
    // Applies the change to the row picture that shows the task (found as for a project
    // activity), to the picture alone or to everything in it, and has the row redrawn; nothing
    // without a row.
    void ChangeProjectRow(Task* task, Visitor& change, bool wholeRow);
    // Runs a removing visitor over the whole row until it finds nothing more to remove.
    void RemoveFromProjectRow(Task* task, Visitor& remove);
    // The same for the changes that are made for the row picture they walk.
    template <class Change, class Activity> void ChangeRowOfActivity(Activity* activity)
    {
        int key = 0;
        Graphic* row = FindProjectRow(TaskOf(activity), key);
        if (!row) return;
        Change change(row, activity);
        row->AcceptAll(&change);
        RedrawRow(key);
    }
    void RedrawTaskRow(Task* task);
    // Makes the activity item's bar again, with its present assignments; nothing when no row
    // holds a bar of it.
    template <class TimeT> void RebuildItemBar(PlanItem<Task, Resource, TimeT>* item);
    // An item that entered its row gets its bar there (hidden in project mode behind its project
    // bar), one only; one that left it loses its bar, so that no bar stays of an item off the plan.
    template <class TimeT> void ShowItemBar(PlanItem<Task, Resource, TimeT>* item);
    template <class TimeT> void DropItemBar(PlanItem<Task, Resource, TimeT>* item);
    // The constraint lines: the picture of all of a project's lines, dropped whole; one line added,
    // deleted or changed, with its area repainted. Nothing without the picture or the line.
    template <class TimeT> void AddConstraintPicture(Project<TimeT>* project);
    void RemoveConstraintPicture();
    template <class TimeT> void AddConstraintLine(RelativeConstraint<TimeT>* constraint);
    template <class TimeT> void DropConstraintLine(RelativeConstraint<TimeT>* constraint);
    template <class TimeT> void RedrawConstraintLine(RelativeConstraint<TimeT>* constraint);
};
