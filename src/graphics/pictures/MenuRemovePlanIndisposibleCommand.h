#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

class PlanPeriode;

// "Remove": takes one unavailable period off its task row, undoably.
class MenuRemovePlanIndisposibleCommand : public PopupMenuCommand
{
public:
    MenuRemovePlanIndisposibleCommand(PlanInstance* plan, Task* task, PlanPeriode* period, int position);
    void Execute() override;

private:
    PlanInstance* plan_;  // not owned
    Task* task_;          // not owned
    PlanPeriode* period_; // not owned
};
