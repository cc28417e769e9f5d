#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Delete notes": empties the notes as one undo step, without asking.
class MenuDeleteNotesCommand : public PopupMenuCommand
{
public:
    MenuDeleteNotesCommand(ProjectActivity<Time>* target, int position);
    void Execute() override;

private:
    ProjectActivity<Time>* target_; // not owned
};
