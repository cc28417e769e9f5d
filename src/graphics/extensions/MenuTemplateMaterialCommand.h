#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Materials...": runs the loaded template material extension on the activity.
class MenuTemplateMaterialCommand : public PopupMenuCommand
{
public:
    MenuTemplateMaterialCommand(int kind, ProjectActivity<TimeSpan>* activity, int position);
    void Execute() override;

private:
    int kind_;
    ProjectActivity<TimeSpan>* activity_; // not owned
};
