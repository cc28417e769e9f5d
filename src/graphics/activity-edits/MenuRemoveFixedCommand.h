#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Remove fixed": on the flag of a fixed activity, releases it as one undo step.
class MenuRemoveFixedCommand : public PopupMenuCommand
{
public:
    MenuRemoveFixedCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
