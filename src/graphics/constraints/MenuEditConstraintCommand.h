#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// "Edit constraint...": the edit dialog on the constraint; OK records the change as one undo step.
template <class TimeT> class MenuEditConstraintCommand : public PopupMenuCommand
{
public:
    MenuEditConstraintCommand(RelativeConstraint<TimeT>* constraint, int position);
    void Execute() override;

private:
    RelativeConstraint<TimeT>* constraint_; // not owned
};

extern template class MenuEditConstraintCommand<Time>;
extern template class MenuEditConstraintCommand<TimeSpan>;
