#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Delete activity": deletes the activity, or the Abe, as one undo step, without asking.
template <class TimeT> class MenuDeleteProjectActivityCommand : public PopupMenuCommand
{
public:
    MenuDeleteProjectActivityCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuDeleteProjectActivityCommand<Time>;
extern template class MenuDeleteProjectActivityCommand<TimeSpan>;
