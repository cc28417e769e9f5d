#include "commands/composite/CompositeCommand.h"

CompositeCommand::~CompositeCommand()
{
    for (std::unique_ptr<Command>& child : children_)
        child.reset();
}

void CompositeCommand::Add(Command* child)
{
    children_.emplace_back(child);
}

int CompositeCommand::Do()
{
    BeforeHook();
    int done = 0;
    for (std::unique_ptr<Command>& child : children_)
        if (child && child->Do()) ++done;
    if (done > 0) AfterHook();
    done_ = done;
    return done;
}

void CompositeCommand::Undo()
{
    BeforeHook();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (*it) (*it)->Undo();
    AfterHook();
}

void CompositeCommand::Redo()
{
    BeforeHook();
    for (std::unique_ptr<Command>& child : children_)
        if (child) child->Redo();
    AfterHook();
}
