#pragma once

#include "controls/PopupMenuCommand.h"

class IPlanView;

// "Remove selection": drops the view's multi-selection once the menu's command message is over.
class ClearSelectionCommand : public PopupMenuCommand
{
public:
    ClearSelectionCommand(IPlanView* view, int offset);
    void Execute() override;

private:
    IPlanView* view_; // not owned
};
