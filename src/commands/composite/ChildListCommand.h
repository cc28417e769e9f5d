#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"

// A recorded undo step made of the children its builder appends: Do and Redo run them first to
// last, Undo last to first. It counts as done when every child took effect, also when they
// changed nothing; a child that refuses takes back those before it and the step answers 0.
class ChildListCommand : public Command
{
public:
    explicit ChildListCommand(PlanKey planKey) : Command(planKey) {}

    int Do() override
    {
        done_ = children_.DoAll() ? 1 : 0;
        return done_;
    }
    void Undo() override
    {
        if (!done_) return;
        children_.UndoAll();
        done_ = 0;
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        if (!done_) done_ = children_.RedoAll() ? 1 : 0;
        return done_;
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

protected:
    ChildCommands children_;
    // Whether the children's change is in the plan.
    int done_ = 0;
};
