#pragma once

#include "controls/PopupMenuCommand.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// "Delete duties": removes the duties inside a selection of days and row sequence numbers.
class MenuDeletePlanItemCommand : public PopupMenuCommand
{
public:
    MenuDeletePlanItemCommand(IPlanView* view, const RECT& selection, int offset);
    void Execute() override;

private:
    IPlanView* view_; // not owned
    RECT selection_;
};
