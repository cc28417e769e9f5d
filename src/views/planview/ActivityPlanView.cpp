/*
 * Shows the open plan's activities in a grid that attaches and detaches on plan events, and hosts
 * print and preview runs. Grid sizes come from the options and go back there on destruction, while
 * the first visible row is kept in the shared scroll target. Print commands and print requests
 * both end in StartRun, which stores the job before the framework's print callbacks use it. The
 * job is released when printing ends or its preparation fails, and until then a further run is
 * refused.
 */
#include "views/planview/ActivityPlanView.h"

#include "app/settings/Options.h"
#include "core/events/AddTaskEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Structure.h"
#include "core/plan/TaskStructureVisitor.h"
#include "graphics/pictures/ScrollRepaintStrip.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/win/messages/WinMessages.h"
#include "printing/PrintJob.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/behaviours/AddItemDrag.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/drawing/PrintJobFactory.h"
#include "views/planview/BuildPlanViews.h"
#include "views/planview/PlanViewDetachingEvent.h"
#include "views/planview/ScrollTarget.h"
#include "views/rows/DragTaskBehaviour.h"
#include "views/rows/PlanAddTaskBehaviour.h"

IMPLEMENT_DYNCREATE(ActivityPlanView, CPlanGridView)

ActivityPlanView::ActivityPlanView()
{
    AddEntry(new TypedOnEventEntry<ActivityPlanView, OpenPlanEvent>(this, &ActivityPlanView::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<ActivityPlanView, ClosePlanEvent>(this, &ActivityPlanView::OnClosePlan));
    AddEntry(new TypedOnEventEntry<ActivityPlanView, RequestPreviewEvent>(
        this, &ActivityPlanView::OnRequestPreview));
    AddEntry(
        new TypedOnEventEntry<ActivityPlanView, RequestPrintEvent>(this, &ActivityPlanView::OnRequestPrint));
    AddEntry(new TypedOnEventEntry<ActivityPlanView, AddTaskEvent>(this, &ActivityPlanView::OnAddTask));
    AddEntry(new TypedOnEventEntry<ActivityPlanView, PlanViewDetachingEvent>(
        this, &ActivityPlanView::OnPlanViewDetaching));
    // The print job factory reaches the activity pane through this pointer; the destructor takes
    // it back.
    GetPrintJobFactory().activityPlanView = this;
}

ActivityPlanView::~ActivityPlanView()
{
    // Cleared only while it still points here, so a view that registered later keeps its place.
    if (GetPrintJobFactory().activityPlanView == this) GetPrintJobFactory().activityPlanView = nullptr;
    // The cast gives the IPlanGrid part of this object, the same pointer type that InitGrid
    // stored.
    if (GetScrollTarget().grid == static_cast<IPlanGrid*>(this)) GetScrollTarget().grid = nullptr;
}

const char* ActivityPlanView::GetDragHint()
{
    return "Drag a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: ignore relations. ESC: "
           "cancel operation";
}

const char* ActivityPlanView::GetResizeHint()
{
    return "Resize a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: ignore relations. "
           "ESC: "
           "cancel operation";
}

const char* ActivityPlanView::GetMoveHint()
{
    return "Move a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: ignore relations. ESC: "
           "cancel operation";
}

// ---- grid set-up and the remembered positions

void ActivityPlanView::InitGrid()
{
    const Options& options = GetOptions();
    SetGridStyle(PlanPaneGridStyle(PGS_HORZLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_VSCROLL));
    SetColumnHeaderHeight(options.GetColHeaderHeight());
    SetColumnWidth(options.GetColHeaderWidth());
    SetRowLevelWidth(options.GetRowHeaderWidth());
    SetRowHeight(options.GetTaskRowHeaderHeight());
    JoinGridRefreshGroup(this);
    // From here on, users of the shared scroll target can reach this grid; OnDestroyMessage ends
    // that.
    GetScrollTarget().grid = this;
}

LRESULT ActivityPlanView::OnDestroyMessage(WPARAM, LPARAM)
{
    // The target is cleared before the clean-up, so it does not point at a grid that is being
    // taken down.
    GetScrollTarget().grid = nullptr;
    Options& options = GetOptions();
    options.SetColHeaderHeight(GetColumnHeaderHeight());
    // The normal width is stored, not the current one, so a column that happens to be expanded
    // does not become the default width of the next session.
    options.SetColHeaderWidth(NormalColumnWidth());
    options.SetRowHeaderWidth(GetRowLevelWidth());
    options.SetTaskRowHeaderHeight(GetRowHeight());
    // Comes after the sizes have been read from the grid and before the default handling of the
    // message.
    CleanUpOnDestroy();
    return Default();
}

PlanViewBehaviour* ActivityPlanView::CreateViewBehaviour()
{
    ActualPlan* plan = GetActualPlan();
    // Null means there is no open plan, and then no rows or columns are built either.
    return plan ? BuildActivityPlanView(plan, this) : nullptr;
}

void ActivityPlanView::OnPlanAttached()
{
    TaskStructureVisitor visitor;
    VisitRows(&visitor);
    // Restores the row that AfterFirstRowChanged last stored. It has to wait until the rows exist,
    // which is why it is done here and not in InitGrid.
    SetFirstRow(GetScrollTarget().activityFirstRow);
}

// Remembers the scroll position outside the view, so that it outlasts a detach and can be restored
// by OnPlanAttached.
void ActivityPlanView::AfterFirstRowChanged(int line)
{
    GetScrollTarget().activityFirstRow = line;
}

// Repaints the two leftmost columns of the cell area at once, with the background erased. With a
// column width of 40 and the area starting at 100, that is 100 to 180.
void ActivityPlanView::AfterFirstColumnChanged(int)
{
    RECT cells{};
    GetCellAreaRect(cells);
    cells.right = cells.left + 2 * GetColumnWidth();
    InvalidateRect(&cells, TRUE);
    UpdateWindow();
}

// Repaints the left edge of the cell area just before a horizontal scroll, with the repaint strip
// switched on for that one paint. The strip's rectangle is one column wide in logical units, while
// the invalidated rectangle is in device units and may be wider.
void ActivityPlanView::BeforeColumnsScrolled(int column)
{
    const int current = GetFirstColumn();
    RECT strip{};
    GetCellAreaRect(strip);
    strip.right = strip.left + GetColumnWidth();
    RECT logical = strip;
    {
        // The inner block ends the device context's life before the repaint below starts.
        MappedWindowDC dc(CreateGridDCSetup(), this);
        dc->DPtoLP(&logical);
    }
    ScrollRepaintStrip& titles = GetScrollRepaintStrip();
    titles.rect = logical;
    titles.active = 1;
    // Scrolling to a higher column repaints two columns, not one: with width 40 and left edge 100,
    // the invalid area is 100 to 180, while the strip's rectangle still stands for 100 to 140.
    if (current < column) strip.right += GetColumnWidth();
    InvalidateRect(&strip, FALSE);
    // Paints immediately, while active is still 1. Left to a later paint message, the repaint
    // would run after the flag is reset.
    UpdateWindow();
    titles.active = 0;
}

// ---- the add-task drag

// Runs with or without an open plan: the drag serves every pane that takes a work team, the
// project template windows among them.
void ActivityPlanView::OnAddTask(AddTaskEvent* event)
{
    // The 1 is the item kind that OnCanAddItem checks for, so the two must change together.
    RunAddItemDrag<DragTaskBehaviour>(*this, 1, event->GetTaskType(),
                                      "Drop the work team on the row names at the left of the activity plan. "
                                      "ESC: cancel operation");
}

// Without a plan this pane has no task tree to take the work team.
LRESULT ActivityPlanView::OnCanAddItem(int kind)
{
    return kind == 1 && !IsDetached() ? 1 : 0;
}

LRESULT ActivityPlanView::OnGetAddItemData(LPARAM payload)
{
    // A payload that is not a task drag, or a missing plan, gives 0 and creates no row.
    auto* drag = DraggedBehaviour<DragTaskBehaviour>(payload);
    ActualPlan* plan = GetActualPlan();
    if (!drag || !plan) return 0;
    // The new row representation travels as an integer, and OnReleaseAddItemData gets such a value
    // back for release.
    auto* rep = new PlanItemRep(this);
    rep->SetBehaviour(new PlanAddTaskBehaviour(this, rep, drag->GetTaskType(),
                                               &plan->GetActivitySchema().GetStructure(), plan));
    return reinterpret_cast<LPARAM>(rep);
}

void ActivityPlanView::OnReleaseAddItemData(LPARAM data)
{
    ReleaseAddedRow(*this, data);
}

// ---- printing

// The factory refuses while a run exists, before it asks for a printout.
void ActivityPlanView::OnFilePrintCommand()
{
    // The unique_ptr takes over the factory's raw pointer; a null job makes StartRun return
    // without a message.
    StartRun(std::unique_ptr<PrintJob>(CreateActivityPlanPrintJob()), Run::Print);
}

void ActivityPlanView::OnFilePrintDirectCommand()
{
    StartRun(std::unique_ptr<PrintJob>(CreateActivityPlanPrintJob()), Run::PrintDirect);
}

void ActivityPlanView::OnFilePrintPreviewCommand()
{
    StartRun(std::unique_ptr<PrintJob>(CreateActivityPlanPrintJob(PrintUse::Preview)), Run::Preview);
}

void ActivityPlanView::OnUpdateFilePrint(CCmdUI* state)
{
    state->Enable(CanPrintPlanPane(*this));
}

// Both are tested because a preview can stay open after its job has ended.
bool ActivityPlanView::IsRunning() const
{
    return printJob_ || GetPrintPreview();
}

void ActivityPlanView::OnRequestPrint(RequestPrintEvent* event)
{
    // The job moves out of the event and into StartRun, so it no longer depends on the event's
    // lifetime.
    StartRun(event->TakeJob(), Run::Print);
}

void ActivityPlanView::OnRequestPreview(RequestPreviewEvent* event)
{
    StartRun(event->TakeJob(), Run::Preview);
}

// Takes ownership of the job in every case: a refused job is destroyed on return, and the running
// one stays untouched.
void ActivityPlanView::StartRun(std::unique_ptr<PrintJob> job, Run run)
{
    if (!job) return;
    if (IsRunning()) {
        TellPrintRunning();
        return;
    }
    // Must come before the switch, because the print calls lead to OnPreparePrinting, which turns
    // down a run without a job.
    printJob_ = std::move(job);
    switch (run) {
    case Run::Print:
        OnFilePrint();
        break;
    case Run::PrintDirect:
        OnFilePrintDirect();
        break;
    case Run::Preview:
        OnFilePrintPreview();
        break;
    }
}

void ActivityPlanView::BeforePlanDetached()
{
    EndPreview();
}

void ActivityPlanView::OnPlanViewDetaching(PlanViewDetachingEvent* event)
{
    // Only a job that recorded the departing view is affected; a preview of another window stays
    // open.
    if (printJob_ && printJob_->Records(event->GetView())) EndPreview();
}

void ActivityPlanView::EndPreview()
{
    // As its Close button: the run ends and its job goes.
    if (CPrintPreview* preview = GetPrintPreview()) preview->DestroyWindow();
}

BOOL ActivityPlanView::OnPreparePrinting(CPrintInfo* info)
{
    // A run that comes without a job of its own (the preview's print button after the preview
    // ended its job) has nothing to print.
    if (printJob_ && DoPreparePrinting(info)) {
        printJob_->SetupDevMode(info);
        return TRUE;
    }
    // Also reached when preparation fails, for example on a cancelled print dialog. Dropping the
    // job here keeps IsRunning from blocking later runs.
    printJob_.reset();
    return FALSE;
}

void ActivityPlanView::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    CPlanGridView::OnBeginPrinting(dc, info);
    // The printing flag is set only around the job's own start, not for the pages that follow.
    SetPrinting(1);
    if (printJob_) printJob_->BeginPrinting(dc, info);
    SetPrinting(0);
}

void ActivityPlanView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (printJob_) printJob_->PrintPage(dc, info);
}

void ActivityPlanView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    if (printJob_) printJob_->EndPrinting(dc, info);
    // The job goes after its own end step, and from then on it no longer holds back a new run.
    printJob_.reset();
    CPlanGridView::OnEndPrinting(dc, info);
}

// ---- plan events

void ActivityPlanView::OnOpenPlan(OpenPlanEvent*)
{
    AttachPlan();
}

void ActivityPlanView::OnClosePlan(ClosePlanEvent*)
{
    DetachPlan();
}

// clang-format off
BEGIN_MESSAGE_MAP(ActivityPlanView, PlanView<CPlanGridView>)
    ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
    ON_COMMAND(PlanPanePrintCommand, OnFilePrintCommand)
    ON_COMMAND(PlanPanePrintDirectCommand, OnFilePrintDirectCommand)
    ON_COMMAND(PlanPanePreviewCommand, OnFilePrintPreviewCommand)
    ON_UPDATE_COMMAND_UI_RANGE(PlanPanePrintCommand, PlanPanePreviewCommand, OnUpdateFilePrint)
END_MESSAGE_MAP()
// clang-format on
