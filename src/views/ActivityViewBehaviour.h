#pragma once

#include "core/Command.h"
#include "platform/win/Geometry.h"
#include "views/PlanViewBehaviour.h"
#include "views/RowKeyList.h"

class Graphic;
class PersonAttributesChangedEvent;
class PostProjectMovedEvent;
class PreProjectMovedEvent;
class ResourceAttributesChangedEvent;
class Task;
class TaskStructureChangedEvent;
class TaskStructureRebuildEvent;
class TaskStructureReorderEvent;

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
};
