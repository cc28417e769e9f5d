#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"

// A recorded undo step made of the children its builder appends: Do and Redo run them first to
// last, Undo last to first. It always counts as done, also when the children changed nothing.
class ChildListCommand : public Command
{
public:
    explicit ChildListCommand(PlanKey planKey) : Command(planKey) {}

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

protected:
    ChildCommands children_;
};
