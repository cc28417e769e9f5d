#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// "Remove constraint": deletes the constraint at once, as one undo step.
template <class TimeT> class MenuDeleteConstraintCommand : public PopupMenuCommand
{
public:
    MenuDeleteConstraintCommand(RelativeConstraint<TimeT>* constraint, int position);
    void Execute() override;

private:
    RelativeConstraint<TimeT>* constraint_; // not owned
};

extern template class MenuDeleteConstraintCommand<Time>;
extern template class MenuDeleteConstraintCommand<TimeSpan>;
