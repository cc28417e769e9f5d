#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// "Remove assignments" of a project template task row: every assignment of the task's items goes, on both
// sides, as one undoable command.
class DeleteTemplateActivityAssignmentMenuCommand : public PopupMenuCommand
{
public:
    DeleteTemplateActivityAssignmentMenuCommand(Plan<TimeSpan>* plan, Task* task)
        : PopupMenuCommand(3002, "Remove assignments"), plan_(plan), task_(task)
    {
    }
    void Execute() override;

private:
    Plan<TimeSpan>* plan_; // not owned
    Task* task_;           // not owned
};
