#pragma once

#include "commands/assignments/DeleteAssignmentCommand.h"
#include "commands/composite/ChildCommands.h"

#include <memory>

// Appends the removal of the piece and, when it is paired, right after it the removal of its
// counterpart, so that undoing takes the pair back in the reverse order.
template <class Row, class Other, class TimeT>
void AddAssignmentDeletions(ChildCommands& children, Assignment<Row, Other, TimeT>* piece)
{
    children.Add(std::make_unique<DeleteAssignmentCommand<Row, Other, TimeT>>(piece));
    if (auto* counterpart = piece->GetPartner())
        children.Add(std::make_unique<DeleteAssignmentCommand<Other, Row, TimeT>>(counterpart));
}
