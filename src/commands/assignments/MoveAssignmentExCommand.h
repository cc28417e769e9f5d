#pragma once

#include "commands/assignments/ResizeAssignmentExCommand.h"

// Moves one assignment piece in time inside its requirement by a number of minutes; the place it
// leaves becomes open time and the open time it now covers goes. Only the half of a move of a pair:
// it lives inside the command that moves the counterpart too, and is never recorded alone.
template <class Row, class Other, class TimeT>
class MoveAssignmentExCommand : public ResizeAssignmentExCommand<Row, Other, TimeT>
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;

    MoveAssignmentExCommand(AssignmentT* assignment, int minutes)
        : ResizeAssignmentExCommand<Row, Other, TimeT>(assignment, minutes, minutes)
    {
    }

    int GetMinutes() const { return this->GetStartOffset(); }
};
