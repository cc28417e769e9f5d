#pragma once

#include "core/framework/Command.h"

#include <cstddef>
#include <memory>
#include <vector>

// The owned, ordered children of a command that is one undo step: Do and Redo run them first to
// last, Undo last to first. They change the plan as a whole or not at all: a child that refuses
// makes DoAll and RedoAll undo the children they ran before it, last to first, and answer false,
// so that the container refuses too and the plan is as it was. Destroyed last to first unless
// the owner clears them otherwise.
class ChildCommands
{
public:
    ChildCommands() = default;
    ChildCommands(const ChildCommands&) = delete;
    ChildCommands& operator=(const ChildCommands&) = delete;
    ~ChildCommands() { DeleteBackward(); }

    void Add(std::unique_ptr<Command> child) { children_.push_back(std::move(child)); }
    // True when every child took effect; false when one refused, and then none has.
    [[nodiscard]] bool DoAll()
    {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Do()) return TakeBack(i);
        return true;
    }
    void UndoAll()
    {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            (*it)->Undo();
    }
    // The same for Redo: true when every child took effect again.
    [[nodiscard]] bool RedoAll()
    {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Reapply()) return TakeBack(i);
        return true;
    }
    // Each child on its own, first to last, whatever the others answer: for an owner whose own
    // change goes on regardless (a structure sync drops its rows all the same).
    void DoEach()
    {
        for (auto& child : children_)
            child->Do();
    }
    void RedoEach()
    {
        for (auto& child : children_)
            child->Redo();
    }
    void DeleteBackward()
    {
        while (!children_.empty())
            children_.pop_back();
    }
    void DeleteForward()
    {
        for (auto& child : children_)
            child.reset();
        children_.clear();
    }
    std::size_t Count() const { return children_.size(); }
    Command* At(std::size_t index) const { return children_[index].get(); }

private:
    // Undoes the children before the one that refused, last to first; false.
    bool TakeBack(std::size_t refused)
    {
        while (refused > 0)
            children_[--refused]->Undo();
        return false;
    }

    std::vector<std::unique_ptr<Command>> children_;
};
