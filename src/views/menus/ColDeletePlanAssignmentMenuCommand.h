#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/time/Time.h"

// "Remove assignments" of a column: the open plan's assignments in the column's period, on both
// sides, as one undoable command.
class ColDeletePlanAssignmentMenuCommand : public PopupMenuCommand
{
public:
    explicit ColDeletePlanAssignmentMenuCommand(const Time& date)
        : PopupMenuCommand(3002, "Remove assignments"), date_(date)
    {
    }
    void Execute() override;

private:
    Time date_;
};
