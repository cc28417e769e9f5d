#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// "Remove absolute constraint": takes the constraint off its activity as one undo step.
class MenuDeleteAbsoluteConstraintCommand : public PopupMenuCommand
{
public:
    MenuDeleteAbsoluteConstraintCommand(AbsoluteConstraint<Time>* target, int position);
    void Execute() override;

private:
    AbsoluteConstraint<Time>* target_; // not owned
};
