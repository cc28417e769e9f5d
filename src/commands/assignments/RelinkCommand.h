#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"

#include <memory>

// A command that moves a link: it frees a linked piece, then links the freed time anew, and keeps
// both steps as one history entry. When the link step finds nothing to link or takes no effect,
// the freeing is undone and nothing is kept: the whole has no effect.
class RelinkCommand : public Command
{
public:
    explicit RelinkCommand(PlanKey planKey) : Command(planKey) {}

    void Undo() override { children_.UndoAll(); }
    void Redo() override { static_cast<void>(children_.RedoAll()); }
    int IsUndoable() override { return done_; }
    int HasEffect() override { return done_; }

protected:
    // The link step is built only after the freeing, from the model as the freeing left it.
    template <class BuildLink> int Run(std::unique_ptr<Command> freeing, BuildLink buildLink)
    {
        freeing->Do();
        std::unique_ptr<Command> link = buildLink();
        if (!link || !link->Do()) {
            freeing->Undo();
            return 0;
        }
        children_.Add(std::move(freeing));
        children_.Add(std::move(link));
        done_ = 1;
        return 1;
    }

private:
    ChildCommands children_;
    int done_ = 0;
};
