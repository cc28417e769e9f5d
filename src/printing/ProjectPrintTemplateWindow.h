#pragma once

#include "views/templates/TemplateChildWindow.h"

class ActualPlan;

// A plan view that is never shown: it holds one project's printout plan so that the graphical plan
// printout can print it. Nobody adds rows to it; the object deletes itself with its window.
class ProjectPrintTemplateWindow : public TemplateChildWindow
{
public:
    explicit ProjectPrintTemplateWindow(ActualPlan* plan) : plan_(plan) {}

    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

    // Creates the hidden window owned by the owner, sets it up and sizes it to show every column and
    // row line; null when the window cannot be made.
    static ProjectPrintTemplateWindow* Create(ActualPlan* plan, CWnd* owner);
    // The screen rectangle from the window's corner over every column and row line of the grid.
    RECT GetFullGridRect();

protected:
    void InitGrid() override;
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override {}
    LRESULT OnCanAddItem(int) override { return 0; }
    LRESULT OnGetAddItemData(LPARAM) override { return 0; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    ActualPlan* plan_; // the job's
};
