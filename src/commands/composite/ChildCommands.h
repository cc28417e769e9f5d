#pragma once

#include "core/framework/Command.h"

#include <cstddef>
#include <memory>
#include <vector>

// The owned, ordered children of a command that is one undo step: Do and Redo run them first to
// last, Undo last to first. Destroyed last to first unless the owner clears them otherwise.
class ChildCommands
{
public:
    ChildCommands() = default;
    ChildCommands(const ChildCommands&) = delete;
    ChildCommands& operator=(const ChildCommands&) = delete;
    ~ChildCommands() { DeleteBackward(); }

    void Add(std::unique_ptr<Command> child) { children_.push_back(std::move(child)); }
    void DoAll()
    {
        for (auto& child : children_)
            child->Do();
    }
    void UndoAll()
    {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            (*it)->Undo();
    }
    void RedoAll()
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
    std::vector<std::unique_ptr<Command>> children_;
};
