/*
 * Turns bus events and window messages into the life of the duty grid. An opened plan leads to
 * AttachPlan and a closed one to DetachPlan; CreateViewBehaviour fills the view from the open
 * plan, and OnPlanAttached goes back to the first row that AfterFirstRowChanged stored. Row height
 * is read from the options in InitGrid and written back on destruction. Adding an employee starts
 * a drag, whose data OnGetAddItemData turns into a provisional row and OnReleaseAddItemData gives
 * up again.
 */
#include "views/planview/DutyPlanView.h"

#include "app/settings/Options.h"
#include "core/events/AddResourceEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "core/plan/Structure.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/win/messages/WinMessages.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/behaviours/AddItemDrag.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/drawing/PrintJobFactory.h"
#include "views/planview/BuildPlanViews.h"
#include "views/planview/ScrollTarget.h"
#include "views/rows/DragResourceBehaviour.h"
#include "views/rows/PlanAddResourceBehaviour.h"

IMPLEMENT_DYNCREATE(DutyPlanView, CPlanGridView)

DutyPlanView::DutyPlanView()
{
    AddEntry(new TypedOnEventEntry<DutyPlanView, OpenPlanEvent>(this, &DutyPlanView::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<DutyPlanView, ClosePlanEvent>(this, &DutyPlanView::OnClosePlan));
    AddEntry(new TypedOnEventEntry<DutyPlanView, AddResourceEvent>(this, &DutyPlanView::OnAddResource));
}

const char* DutyPlanView::GetDragHint()
{
    // CursorStatusBarFeedBack::Update asks for this text when cursor 212 is over the view;
    // GetResizeHint serves 213 and GetMoveHint 211.
    return "Drag an assignment onto a Project Activity. Press SHIFT if you wish to move or resize a duty. - "
           "When "
           "dragging: CTRL: force action, SHIFT: only this assignment. ESC: cancel operation";
}

const char* DutyPlanView::GetResizeHint()
{
    return "Resize a Duty/Assignment. ESC: cancel operation";
}

const char* DutyPlanView::GetMoveHint()
{
    return "Move a Duty/Assignment. ESC: cancel operation";
}

// ---- grid set-up and the remembered position

void DutyPlanView::InitGrid()
{
    SetGridStyle(
        PlanPaneGridStyle(PGS_HORZLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_VSCROLL | PGS_NOCOLHEADER));
    SetColumnWidth(GetOptions().GetColHeaderWidth());
    SetRowHeight(GetOptions().GetVagtRowHeaderHeight());
    // The row level width follows the linked activity plan view.
    JoinGridRefreshGroup(this);
}

LRESULT DutyPlanView::OnDestroyMessage(WPARAM, LPARAM)
{
    // WM_DESTROY arrives while the window still exists, so the grid can still be asked for its
    // sizes; they are stored before the clean-up. The height returns to the option InitGrid reads.
    GetOptions().SetVagtRowHeaderHeight(GetRowHeight());
    GetOptions().SetDutyRowHeaderWidth(GetRowLevelWidth());
    CleanUpOnDestroy();
    return Default();
}

PlanViewBehaviour* DutyPlanView::CreateViewBehaviour()
{
    ActualPlan* plan = GetActualPlan();
    // Without an open plan there is nothing to build, and the answer is null.
    return plan ? BuildDutyPlanView(plan, this) : nullptr;
}

void DutyPlanView::OnPlanAttached()
{
    ResourceStructureVisitor visitor;
    VisitRows(&visitor);
    // The scroll target lives outside the view, so the position survives a rebuild of the rows.
    SetFirstRow(GetScrollTarget().dutyFirstRow);
}

void DutyPlanView::AfterFirstRowChanged(int line)
{
    GetScrollTarget().dutyFirstRow = line;
}

// ---- the add-employee drag

void DutyPlanView::OnAddResource(AddResourceEvent* event)
{
    // A detached view ignores the request. Kind 2 is the same number that OnCanAddItem accepts, so
    // the two must change together.
    if (!IsDetached())
        RunAddItemDrag<DragResourceBehaviour>(
            *this, 2, event->GetPerson(),
            "Drop the employee on the middle of the name it is to follow at the "
            "left of the duty plan, or below the last row. ESC: cancel operation");
}

LRESULT DutyPlanView::OnCanAddItem(int kind)
{
    return kind == 2 ? 1 : 0;
}

LRESULT DutyPlanView::OnGetAddItemData(LPARAM payload)
{
    auto* drag = DraggedBehaviour<DragResourceBehaviour>(payload);
    ActualPlan* plan = GetActualPlan();
    // Both checks come before the allocation, so answering 0 for a foreign payload or a missing
    // plan leaves no row behind.
    if (!drag || !plan) return 0;
    auto* rep = new PlanItemRep(this);
    rep->SetBehaviour(new PlanAddResourceBehaviour(this, rep, &plan->GetDutySchema().GetStructure(),
                                                   drag->GetPerson(), plan));
    // The row travels as a plain LPARAM; OnReleaseAddItemData receives such a value and passes it
    // to ReleaseAddedRow.
    return reinterpret_cast<LPARAM>(rep);
}

void DutyPlanView::OnReleaseAddItemData(LPARAM data)
{
    ReleaseAddedRow(*this, data);
}

// ---- printing runs in the activity plan view

void DutyPlanView::OnFilePrintCommand()
{
    PublishEvent(new RequestPrintEvent(CreateActivityPlanPrintJob()));
}

void DutyPlanView::OnFilePrintPreviewCommand()
{
    PublishEvent(new RequestPreviewEvent(CreateActivityPlanPrintJob(PrintUse::Preview)));
}

void DutyPlanView::OnUpdateFilePrint(CCmdUI* state)
{
    // One answer serves every command id from PlanPanePrintCommand to PlanPanePreviewCommand, so
    // they are enabled or greyed together.
    state->Enable(CanPrintPlanPane(*this));
}

// ---- plan events

void DutyPlanView::OnOpenPlan(OpenPlanEvent*)
{
    AttachPlan();
}

void DutyPlanView::OnClosePlan(ClosePlanEvent*)
{
    DetachPlan();
}

// clang-format off
BEGIN_MESSAGE_MAP(DutyPlanView, PlanView<CPlanGridView>)
    ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
    ON_COMMAND(PlanPanePrintCommand, OnFilePrintCommand)
    ON_COMMAND(PlanPanePrintDirectCommand, OnFilePrintCommand)
    ON_COMMAND(PlanPanePreviewCommand, OnFilePrintPreviewCommand)
    ON_UPDATE_COMMAND_UI_RANGE(PlanPanePrintCommand, PlanPanePreviewCommand, OnUpdateFilePrint)
END_MESSAGE_MAP()
// clang-format on
