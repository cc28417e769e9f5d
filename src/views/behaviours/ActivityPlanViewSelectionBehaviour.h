#pragma once

#include "graphics/selection/PlanViewSelectionBehaviour.h"

// A selection in an activity view: removed, its assignments deleted, its tasks marked unavailable
// (plan rows only), or left; never dragged.
class ActivityPlanViewSelectionBehaviour : public PlanViewSelectionBehaviour
{
public:
    explicit ActivityPlanViewSelectionBehaviour(int planRows = 0) : planRows_(planRows) {}
    void FillMenu(PopupMenuClient& menu, IPlanView* view, const RECT& selection) override;
    PopupMenuCommand* DefaultCommand(IPlanView* view) override;
    int CanDrag() override { return 0; }

private:
    int planRows_;
};
