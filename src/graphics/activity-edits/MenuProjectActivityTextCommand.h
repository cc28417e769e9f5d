#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Title...": the title and site of the activity in a two-field dialog; OK is one undo step.
template <class TimeT> class MenuProjectActivityTextCommand : public PopupMenuCommand
{
public:
    MenuProjectActivityTextCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuProjectActivityTextCommand<Time>;
extern template class MenuProjectActivityTextCommand<TimeSpan>;
