/*
 * Runs a selection's commands in order, keeping those that took effect for undo and redo.
 */
#include "commands/composite/CommandList.h"

#include <algorithm>

int CommandList::Do()
{
    if (children_.empty()) return 0;
    // Refused children are only reset here and erased after the loop, so the iteration stays
    // valid.
    for (auto& child : children_)
        if (!child->Do()) child.reset();
    std::erase(children_, nullptr);
    AfterDo();
    return children_.empty() ? 0 : 1;
}

void CommandList::Undo()
{
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        (*it)->Undo();
    AfterUndo();
}

void CommandList::Redo()
{
    for (auto& child : children_)
        child->Redo();
    AfterRedo();
}
