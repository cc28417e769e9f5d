#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

// Shifts the start and the end of one assignment piece by minutes each, inside its requirement;
// the requirement keeps its period and its open time is rebuilt around the assigned pieces. Only
// one side of a change to a pair: it runs inside the command that changes the counterpart too,
// and is never recorded alone.
template <class Row, class Other, class TimeT> class ResizeAssignmentExCommand : public Command
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;

    ResizeAssignmentExCommand(AssignmentT* assignment, int startMinutes, int endMinutes);

    int Do() override;
    void Undo() override;
    void Redo() override;

    AssignmentT* GetAssignment() const { return assignment_; }
    int GetStartOffset() const { return startOffset_; }
    int GetEndOffset() const { return endOffset_; }

private:
    void PublishMove();

    DirtyHandler dirty_;
    AssignmentT* assignment_; // not owned
    Requirement<Row, Other, TimeT>* requirement_;
    int startOffset_;
    int endOffset_;
    AssignmentSnapshot<Row, Other, TimeT> snapshot_;
};

extern template class ResizeAssignmentExCommand<Task, Resource, Time>;
extern template class ResizeAssignmentExCommand<Resource, Task, Time>;
extern template class ResizeAssignmentExCommand<Task, Resource, TimeSpan>;
extern template class ResizeAssignmentExCommand<Resource, Task, TimeSpan>;
