#pragma once

#include "graphics/PlanViewSelectionBehaviour.h"

// A selection in an activity view: removed, its assignments deleted, or left; never dragged.
class ActivityPlanViewSelectionBehaviour : public PlanViewSelectionBehaviour
{
public:
    void AddSelectionMenuCommands(PopupMenuClient& menu, IPlanView* view, const RECT& selection) override;
    PopupMenuCommand* CreateClearSelectionCommand(IPlanView* view) override;
    int CanDragSelection() override { return 0; }
};
