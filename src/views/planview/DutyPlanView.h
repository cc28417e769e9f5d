#pragma once

#include "controls/CPlanGridView.h"
#include "views/planview/PlanView.h"

class AddResourceEvent;
class CCmdUI;
class ClosePlanEvent;
class OpenPlanEvent;

// The middle pane of the main window: one row per employee of the open plan with the duties and
// their assignments, its columns linked to the activity plan view's, which shows the header. Its
// print commands hand the job to the activity plan view.
class DutyPlanView : public PlanView<CPlanGridView>
{
    DECLARE_DYNCREATE(DutyPlanView)
public:
    DutyPlanView();

    const char* GetDragHint() override;
    const char* GetResizeHint() override;
    const char* GetMoveHint() override;

protected:
    void InitGrid() override;
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override;
    void AfterFirstRowChanged(int line) override;
    LRESULT OnCanAddItem(int kind) override;
    LRESULT OnGetAddItemData(LPARAM payload) override;
    void OnReleaseAddItemData(LPARAM data) override;

    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    void OnFilePrintCommand();
    void OnFilePrintPreviewCommand();
    void OnUpdateFilePrint(CCmdUI* state);
    DECLARE_MESSAGE_MAP()

private:
    void OnOpenPlan(OpenPlanEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnAddResource(AddResourceEvent* event);
};
