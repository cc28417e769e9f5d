#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Assign overtime": offered once every requirement of the activity has an employee.
template <class TimeT> class MenuProjectActivityOverTimeCommand : public PopupMenuCommand
{
public:
    MenuProjectActivityOverTimeCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;
    int IsEnabled() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuProjectActivityOverTimeCommand<Time>;
