#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Add absolute constraint...": the constraint dialog on the activity's constraint, or on a new
// one; either way OK makes one undo step.
template <class TimeT> class MenuAbsoluteConstraintCommand : public PopupMenuCommand
{
public:
    MenuAbsoluteConstraintCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuAbsoluteConstraintCommand<Time>;
