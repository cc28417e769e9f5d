#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Remove single assignment...": the employee chosen among the activity's loses its assignments
// there.
class MenuDeleteProjectActivityAssignmentCommand : public PopupMenuCommand
{
public:
    MenuDeleteProjectActivityAssignmentCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
