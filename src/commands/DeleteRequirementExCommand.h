/*
 * Declares a command whose work lies entirely in its list of children: the constructor fills the
 * list, and undo and redo are passed on to it.
 */
#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

template <class Row, class Other, class TimeT> class Requirement;

// Frees the counterparts of a requirement's assigned segments, then removes the requirement, as
// one undo step.
template <class Row, class Other, class TimeT> class DeleteRequirementExCommand : public Command
{
public:
    // The requirement must not be null, as its plan instance and segments are read at once.
    explicit DeleteRequirementExCommand(Requirement<Row, Other, TimeT>* requirement);

    int Do() override;
    void Undo() override { children_.UndoAll(); }
    void Redo() override { children_.RedoAll(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
};

// The templates are instantiated in the source file, so a new type combination needs a line there
// as well as here.
extern template class DeleteRequirementExCommand<Task, Resource, Time>;
extern template class DeleteRequirementExCommand<Resource, Task, Time>;
extern template class DeleteRequirementExCommand<Task, Resource, TimeSpan>;
extern template class DeleteRequirementExCommand<Resource, Task, TimeSpan>;
