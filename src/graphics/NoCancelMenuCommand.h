/*
 * A menu entry that runs no action when chosen; position 2 gives it the number 3002.
 */
#pragma once

#include "controls/PopupMenuCommand.h"

// "Cancel": only closes the menu.
class NoCancelMenuCommand : public PopupMenuCommand
{
public:
    explicit NoCancelMenuCommand(int position)
        : PopupMenuCommand(static_cast<UINT>(3000 + position), "Cancel")
    {
    }
    void Execute() override {}
};
