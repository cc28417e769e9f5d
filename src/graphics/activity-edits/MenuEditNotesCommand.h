#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Edit...": the notes dialog of the flag's activity.
class MenuEditNotesCommand : public PopupMenuCommand
{
public:
    MenuEditNotesCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
