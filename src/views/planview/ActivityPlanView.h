#pragma once

#include "controls/CPlanGridView.h"
#include "views/planview/PlanView.h"

#include <memory>

class AddTaskEvent;
class CCmdUI;
class ClosePlanEvent;
class OpenPlanEvent;
class PlanViewDetachingEvent;
class PrintJob;
class PrintRequestEvent;
class RequestPreviewEvent;
class RequestPrintEvent;

// The upper pane of the main window: one row per task of the open plan, one column per resolution
// step, the project activities as bars. Every printout and print preview of the program runs
// through this view, whichever window asked for it, one job at a time.
class ActivityPlanView : public PlanView<CPlanGridView>
{
    DECLARE_DYNCREATE(ActivityPlanView)
public:
    ActivityPlanView();
    ~ActivityPlanView() override;

    const char* GetDragHint() override;
    const char* GetResizeHint() override;
    const char* GetMoveHint() override;

    // The job of the print or preview run in progress, or null.
    PrintJob* GetPrintJob() const { return printJob_.get(); }
    // A job or a preview exists: another run is refused until it ends.
    bool IsRunning() const;

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

protected:
    void InitGrid() override;
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override;
    void AfterFirstRowChanged(int line) override;
    void AfterFirstColumnChanged(int column) override;
    void BeforeColumnsScrolled(int column) override;
    // The recorded printout draws the grid's column headers: an open preview ends first.
    void BeforePlanDetached() override;
    LRESULT OnCanAddItem(int kind) override;
    LRESULT OnGetAddItemData(LPARAM payload) override;
    void OnReleaseAddItemData(LPARAM data) override;

    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    void OnFilePrintCommand();
    void OnFilePrintDirectCommand();
    void OnFilePrintPreviewCommand();
    void OnUpdateFilePrint(CCmdUI* state);
    DECLARE_MESSAGE_MAP()

private:
    void OnOpenPlan(OpenPlanEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnRequestPreview(RequestPreviewEvent* event);
    void OnRequestPrint(RequestPrintEvent* event);
    void OnAddTask(AddTaskEvent* event);
    // A template window's view going or rebuilt ends the preview that recorded it, as Close does.
    void OnPlanViewDetaching(PlanViewDetachingEvent* event);
    // Ends the open preview as its Close button does.
    void EndPreview();

    enum class Run { Print, PrintDirect, Preview };
    // Keeps the job and starts its run; refused with a message while another job or a preview
    // exists, so the running job is never replaced under its run.
    void StartRun(std::unique_ptr<PrintJob> job, Run run);

    std::unique_ptr<PrintJob> printJob_;
};
