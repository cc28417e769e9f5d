#pragma once

#include "views/templates/TemplateChildWindow.h"

class DutyTemplatePlan;

// The plan view of a duty-template window: one row per employee of the template against its days.
class DutyTemplateWindow : public TemplateChildWindow
{
public:
    explicit DutyTemplateWindow(DutyTemplatePlan* plan) : plan_(plan) {}

    const char* GetDragHint() override;
    const char* GetResizeHint() override;
    const char* GetMoveHint() override;

    DutyTemplatePlan* GetTemplatePlan() const { return plan_; }

protected:
    void InitGrid() override;
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override;
    // Nothing dragged in gets a provisional row here.
    LRESULT OnCanAddItem(int) override { return 0; }
    LRESULT OnGetAddItemData(LPARAM) override { return 0; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    DutyTemplatePlan* plan_; // the frame's
};
