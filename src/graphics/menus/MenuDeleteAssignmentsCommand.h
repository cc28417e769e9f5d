#pragma once

#include "controls/PopupMenuCommand.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// "Delete assignments": removes the assignments inside a selection of days and row sequence numbers.
class MenuDeleteAssignmentsCommand : public PopupMenuCommand
{
public:
    MenuDeleteAssignmentsCommand(IPlanView* view, const RECT& selection, int offset);
    void Execute() override;

private:
    IPlanView* view_; // not owned
    RECT selection_;
};
