#pragma once

#include "core/framework/ModelForward.h"
#include "views/rows/PlanItemRepBehaviour.h"

#include <memory>

class TaskType;
template <class Row> class Structure;

// The row of a work team being added to a task tree: it holds the new task until a structure
// command that places it takes it over, and deletes it when none does.
class AddTaskBehaviour : public PlanItemRepBehaviour
{
public:
    // The new task is valid from the start of the structure's period to the open end.
    AddTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team, Structure<Task>* structure);
    ~AddTaskBehaviour() override;

    void VisitItem(StructureVisitor& visitor) override;
    void DrawHeader(const DRAWITEMSTRUCT& item) override;
    Command* CreateMoveToTopCommand() override;
    Command* CreateMoveUnderCommand(PlanItemRep* parent) override;
    Command* CreateMoveAfterCommand(PlanItemRep* target) override;

    // Null once a command took it.
    Task* GetTask() const { return task_.get(); }

    Structure<Task>* GetTaskStructure() const { return structure_; }

private:
    // The task a command took, while the tree still holds it; null before.
    Task* GetPlacedTask() const;
    // The command built by the visitor from the other row, if any, takes the task.
    template <class Builder> Command* Build(PlanItemRep* other);

    Structure<Task>* structure_; // not owned
    std::unique_ptr<Task> task_;
    // Not owned: the command that took it may delete it, so it is only used once found in the tree.
    Task* placed_ = nullptr;
};
