#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/ModelForward.h"
#include "views/rows/PlanItemRepBehaviour.h"

class TaskAttributesChangedEvent;
template <class Row> class Structure;

// The row of a task of a plan's or template's task tree: its header shows the work team, a click
// picks the work team, a double click opens the work-team editor, and grid moves and deletes
// become structure commands. A task with children stays out of the row sequence.
class TaskPlanItemRepBehaviour : public PlanItemRepBehaviour, public EventSubscriber
{
public:
    TaskPlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep, Task* task);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;
    void OnHeaderDoubleClick() override;
    void OnHeaderClick() override;
    int RefusesParent(PlanItemRep* parent) override;
    Command* CreateMoveToTopCommand() override;
    Command* CreateMoveUnderCommand(PlanItemRep* parent) override;
    Command* CreateMoveAfterCommand(PlanItemRep* target) override;
    Command* CreateRemoveCommand() override;
    int IsOutsideSequence() override;

    // The task tree the structure commands act on.
    virtual Structure<Task>* GetTaskStructure() = 0;

    Task* GetTask() const { return task_; }

    void OnTaskAttributesChanged(TaskAttributesChangedEvent* event);

protected:
    // The row's own redraw once the current change is over.
    void PublishRedrawItem();

private:
    Task* task_; // not owned
};
