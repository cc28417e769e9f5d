#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/time/Time.h"

// "Remove duties" of a column: every duty of the open plan that touches a day of the column, each
// once, as one undoable command.
class ColDeletePlanVagtMenuCommand : public PopupMenuCommand
{
public:
    explicit ColDeletePlanVagtMenuCommand(const Time& date)
        : PopupMenuCommand(3004, "Remove duties"), date_(date)
    {
    }
    void Execute() override;

private:
    Time date_;
};
