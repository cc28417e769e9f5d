#pragma once

#include "app/DeferredCommandView.h"

// The activity plan pane of the main window. For now it holds the pane's place in the splitter and paints
// its background; the plan's rows and bars are drawn by the plan views.
class ActivityPlanView : public DeferredCommandView
{
    DECLARE_DYNCREATE(ActivityPlanView)
public:
    ActivityPlanView() = default;

protected:
    void OnDraw(CDC* dc) override;
};
