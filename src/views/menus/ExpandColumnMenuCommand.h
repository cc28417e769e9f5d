#pragma once

#include "controls/PopupMenuCommand.h"

class PlanHeaderRep;

// The column menu's first entry: widens the column to the cell area, or gives the columns their
// width back once one is widened.
class ExpandColumnMenuCommand : public PopupMenuCommand
{
public:
    explicit ExpandColumnMenuCommand(PlanHeaderRep* column) : PopupMenuCommand(3000, ""), column_(column) {}
    void Execute() override;
    const char* GetText() override;

private:
    PlanHeaderRep* column_; // owns this command
};
