#pragma once

#include "graphics/selection/PlanViewSelectionBehaviour.h"

// A selection in a duty view: removed, its duties or its assignments deleted, or left; it may be
// dragged.
class DutyPlanViewSelectionBehaviour : public PlanViewSelectionBehaviour
{
public:
    void FillMenu(PopupMenuClient& menu, IPlanView* view, const RECT& selection) override;
    PopupMenuCommand* DefaultCommand(IPlanView* view) override;
    int CanDrag() override { return 1; }
};
