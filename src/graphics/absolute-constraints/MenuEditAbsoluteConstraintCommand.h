#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// "Edit absolute constraint...": the dialog on the constraint, then one undo step.
class MenuEditAbsoluteConstraintCommand : public PopupMenuCommand
{
public:
    MenuEditAbsoluteConstraintCommand(AbsoluteConstraint<Time>* target, int position);
    void Execute() override;

    // The dialog writes the window into the constraint; on OK the change is recorded for undo,
    // on Cancel nothing happens.
    static void Edit(AbsoluteConstraint<Time>* constraint);

private:
    AbsoluteConstraint<Time>* target_; // not owned
};
