#pragma once

#include "commands/AssignmentSnapshot.h"
#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"

// Moves one assignment piece in time inside its requirement by a number of minutes; the place it
// leaves becomes open time and the open time it now covers goes. Only the half of a move of a pair:
// it lives inside the command that moves the counterpart too, and is never recorded alone.
template <class Row, class Other, class TimeT> class MoveAssignmentExCommand : public Command
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;

    MoveAssignmentExCommand(AssignmentT* assignment, int minutes);

    int Do() override;
    void Undo() override;
    void Redo() override;

    AssignmentT* GetAssignment() const { return assignment_; }
    int GetMinutes() const { return minutes_; }

private:
    void PublishMove();

    DirtyHandler dirty_;
    AssignmentT* assignment_; // not owned
    Requirement<Row, Other, TimeT>* requirement_;
    int minutes_;
    AssignmentSnapshot<Row, Other, TimeT> snapshot_;
};

extern template class MoveAssignmentExCommand<Task, Resource, Time>;
extern template class MoveAssignmentExCommand<Resource, Task, Time>;
extern template class MoveAssignmentExCommand<Task, Resource, TimeSpan>;
extern template class MoveAssignmentExCommand<Resource, Task, TimeSpan>;
