#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

// Takes one employee off one activity as one undo step: every piece of the activity paired with a
// duty on the employee's row goes, each followed by its counterpart. Other employees' pieces and
// open time stay.
class DeleteSelectedAssignmentsCommand : public Command
{
public:
    DeleteSelectedAssignmentsCommand(ProjectActivity<Time>* activity, Resource* employee);

    int Do() override
    {
        children_.DoAll();
        return 1;
    }
    void Undo() override { children_.UndoAll(); }
    void Redo() override { children_.RedoAll(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
};
