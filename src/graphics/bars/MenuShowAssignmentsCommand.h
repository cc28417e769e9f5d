#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Show assignments": marks, or unmarks, the activity's duties on the duty plan.
class MenuShowAssignmentsCommand : public PopupMenuCommand
{
public:
    MenuShowAssignmentsCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
