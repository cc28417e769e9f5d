#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Remove all assignments": frees every assignment of the activity's items, without asking.
template <class TimeT> class MenuDeleteProjectActivityAssignmentsCommand : public PopupMenuCommand
{
public:
    MenuDeleteProjectActivityAssignmentsCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuDeleteProjectActivityAssignmentsCommand<Time>;
