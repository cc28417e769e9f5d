#pragma once

#include "controls/PopupMenuCommand.h"

class TaskTypeDialog;

// "&Properties..." of the work-team list's menu: the catalogue's Edit.
class EditTaskTypeMenuCommand : public PopupMenuCommand
{
public:
    explicit EditTaskTypeMenuCommand(TaskTypeDialog* window);
    void Execute() override;

private:
    TaskTypeDialog* window_; // not owned
};
