#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"

#include <memory>

// The moves of one piece gesture, the piece and then its counterpart, as one undo step. The moves
// are independent of each other, so Undo keeps the order they were added in. Only a gesture one
// of whose moves took effect is recorded.
template <class Row, class Other, class TimeT> class MoveAssignedCommand : public Command
{
public:
    explicit MoveAssignedCommand(PlanKey planKey) : Command(planKey) {}

    // Appends a move, owned from now on.
    void Add(std::unique_ptr<Command> child) { children_.Add(std::move(child)); }
    std::size_t Count() const { return children_.Count(); }

    // The number of moves that took effect.
    int Do() override
    {
        done_ = 0;
        for (std::size_t i = 0; i < children_.Count(); ++i)
            done_ += children_.At(i)->Do() != 0;
        return done_;
    }
    void Undo() override
    {
        for (std::size_t i = 0; i < children_.Count(); ++i)
            children_.At(i)->Undo();
    }
    // The moves that took effect take it again: an assignment move does not refuse its redo.
    void Redo() override { static_cast<void>(children_.RedoAll()); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return done_ > 0 ? 1 : 0; }

private:
    ChildCommands children_;
    int done_ = 0;
};
