#pragma once

#include "controls/PopupMenuCommand.h"

// A separator line; it takes a position, and so an id, like any entry.
class PopupMenuSeparator : public PopupMenuCommand
{
public:
    explicit PopupMenuSeparator(UINT id) : PopupMenuCommand(id, "") {}
    void Execute() override {}
    int IsSeparator() override { return 1; }
};
