#pragma once

#include "controls/PopupMenuCommand.h"

class IPlanView;
class PlanItemRep;

// "Select row" of an employee row: the view's picture selects the row's line.
class SelectPlanVagtItemsMenuCommand : public PopupMenuCommand
{
public:
    SelectPlanVagtItemsMenuCommand(IPlanView* view, PlanItemRep* rep);
    void Execute() override;

private:
    IPlanView* view_;  // not owned
    PlanItemRep* rep_; // not owned
};
