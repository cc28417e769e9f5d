#pragma once

#include "controls/PopupMenuCommand.h"

class CWnd;
class Task;

// "Properties..." of a task row: the work-team editor for the task's work team.
class RunTaskPropertyMenuCommand : public PopupMenuCommand
{
public:
    RunTaskPropertyMenuCommand(Task* task, CWnd* window)
        : PopupMenuCommand(3000, "Properties..."), task_(task), window_(window)
    {
    }
    void Execute() override;

private:
    Task* task_;   // not owned
    CWnd* window_; // not owned
};
