#pragma once

#include "controls/PopupMenuCommand.h"

class PlanHeaderRep;

// "Toggle progress": the column's first day becomes the progress date, or stops being it.
class ToggleProgressMenuCommand : public PopupMenuCommand
{
public:
    explicit ToggleProgressMenuCommand(PlanHeaderRep* column)
        : PopupMenuCommand(3001, "Toggle progress"), column_(column)
    {
    }
    void Execute() override;

private:
    PlanHeaderRep* column_; // owns this command
};
