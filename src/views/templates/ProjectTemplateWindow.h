#pragma once

#include "views/templates/TemplateChildWindow.h"

class TemplatePlan;

// The plan view of a project-template window: the template's task tree against its days.
class ProjectTemplateWindow : public TemplateChildWindow
{
public:
    explicit ProjectTemplateWindow(TemplatePlan* plan) : plan_(plan) {}

    const char* GetDragHint() override;
    const char* GetResizeHint() override;
    const char* GetMoveHint() override;

    TemplatePlan* GetTemplatePlan() const { return plan_; }

protected:
    void InitGrid() override;
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override;
    // A work team dragged from the work-team list gets a provisional row that adds its task.
    LRESULT OnCanAddItem(int kind) override;
    LRESULT OnGetAddItemData(LPARAM payload) override;
    void OnReleaseAddItemData(LPARAM data) override;

private:
    TemplatePlan* plan_; // the frame's
};
