#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Set fixed" or "Release fixed", by the state when the menu is built; one undo step.
template <class TimeT> class MenuProjectActivityFixedCommand : public PopupMenuCommand
{
public:
    MenuProjectActivityFixedCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuProjectActivityFixedCommand<Time>;
