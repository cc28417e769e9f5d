/*
 * A menu entry whose Execute does nothing.
 */
#pragma once

#include "controls/PopupMenuCommand.h"

// "Cancel": only closes the menu.
class CancelMenuCommand : public PopupMenuCommand
{
public:
    // Offset 2 gives the command number 3002.
    explicit CancelMenuCommand(int offset) : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Cancel") {}
    void Execute() override {}
};
