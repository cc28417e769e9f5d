#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Split activity": the view lets the user choose the split day.
template <class TimeT> class MenuSplitProjectActivityCommand : public PopupMenuCommand
{
public:
    MenuSplitProjectActivityCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuSplitProjectActivityCommand<Time>;
extern template class MenuSplitProjectActivityCommand<TimeSpan>;
