#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Materials...": runs the loaded plan material extension on the activity.
class MenuPlanMaterialCommand : public PopupMenuCommand
{
public:
    MenuPlanMaterialCommand(int kind, ProjectActivity<Time>* activity, int position);
    void Execute() override;

private:
    int kind_;
    ProjectActivity<Time>* activity_; // not owned
};
