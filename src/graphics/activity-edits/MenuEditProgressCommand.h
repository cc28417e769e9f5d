#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Progress...": the progress dialog of the activity.
class MenuEditProgressCommand : public PopupMenuCommand
{
public:
    MenuEditProgressCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
