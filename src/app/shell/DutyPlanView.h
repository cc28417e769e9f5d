#pragma once

#include "app/DeferredCommandView.h"

// The duty plan pane of the main window. For now it holds the pane's place in the splitter and paints
// its background; the plan's rows and bars are drawn by the plan views.
class DutyPlanView : public DeferredCommandView
{
    DECLARE_DYNCREATE(DutyPlanView)
public:
    DutyPlanView() = default;

protected:
    void OnDraw(CDC* dc) override;
};
