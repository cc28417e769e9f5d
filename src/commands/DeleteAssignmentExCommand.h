#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Frees an assignment and its counterpart on the other side as one undo step, so that neither
// half keeps a link to a piece the model no longer holds.
template <class Row, class Other, class TimeT> class DeleteAssignmentExCommand : public Command
{
public:
    // The assignment must have a counterpart.
    explicit DeleteAssignmentExCommand(Assignment<Row, Other, TimeT>* assignment);
    ~DeleteAssignmentExCommand() override = default;

    int Do() override;
    void Undo() override { children_.UndoAll(); }
    void Redo() override { children_.RedoAll(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
};

extern template class DeleteAssignmentExCommand<Task, Resource, Time>;
extern template class DeleteAssignmentExCommand<Resource, Task, Time>;
extern template class DeleteAssignmentExCommand<Task, Resource, TimeSpan>;
extern template class DeleteAssignmentExCommand<Resource, Task, TimeSpan>;
