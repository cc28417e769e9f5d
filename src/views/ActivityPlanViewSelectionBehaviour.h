#pragma once

#include "graphics/PlanViewSelectionBehaviour.h"

// A selection in an activity view: removed, its assignments deleted, or left; never dragged.
class ActivityPlanViewSelectionBehaviour : public PlanViewSelectionBehaviour
{
public:
    void FillMenu(PopupMenuClient& menu, IPlanView* view, const RECT& selection) override;
    PopupMenuCommand* DefaultCommand(IPlanView* view) override;
    int CanDrag() override { return 0; }
};
