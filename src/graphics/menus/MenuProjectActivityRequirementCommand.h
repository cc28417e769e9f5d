#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Competence requirements...": the modeless requirements dialog of the activity.
template <class TimeT> class MenuProjectActivityRequirementCommand : public PopupMenuCommand
{
public:
    MenuProjectActivityRequirementCommand(ProjectActivity<TimeT>* target, int position);
    void Execute() override;

private:
    ProjectActivity<TimeT>* target_; // not owned
};

extern template class MenuProjectActivityRequirementCommand<Time>;
extern template class MenuProjectActivityRequirementCommand<TimeSpan>;
