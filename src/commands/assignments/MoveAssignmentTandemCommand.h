#pragma once

#include "commands/assignments/ResizeAssignmentCommand.h"

// Moves an assignment and its counterpart on the other plan side by the same minutes as one
// step; Undo puts the counterpart back first. Only inside the command of a plan item move, which
// pushes the pair along.
template <class Row, class Other, class TimeT>
class MoveAssignmentTandemCommand : public ResizeAssignmentCommand<Row, Other, TimeT>
{
public:
    // The counterpart is the own piece's partner.
    MoveAssignmentTandemCommand(Assignment<Row, Other, TimeT>* own, Assignment<Other, Row, TimeT>*,
                                int minutes)
        : ResizeAssignmentCommand<Row, Other, TimeT>(own, minutes, minutes)
    {
    }

    int HasEffect() override { return 0; }
};
