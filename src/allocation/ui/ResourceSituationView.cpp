/*
 * Shows the figures for the open plan as a grid with a single owner-drawn row, and keeps it in
 * step with plan, resolution, colour and size changes. Events lead either to a full rebuild, which
 * recomputes the shared figures, or to a new chart over the figures already there. The grid row
 * carries a bare pointer to the chart that the view owns, so a chart is released only through
 * DeleteChart. Edits are merely noted when they happen and acted on when the command is done.
 */
#include "allocation/ui/ResourceSituationView.h"

#include "allocation/ui/ResourceSituationLegend.h"
#include "app/ColorChangedEvent.h"
#include "app/ResolutionChangedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "controls/PlanGridMessages.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ModifiedEvent.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/ResourceSituationChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/drawing/PrintJobFactory.h"
#include "views/planview/GridRefreshGroup.h"
#include "views/planview/ResourceSituation.h"

IMPLEMENT_DYNCREATE(ResourceSituationView, CPlanGridView)

// clang-format off
BEGIN_MESSAGE_MAP(ResourceSituationView, CPlanGridView)
    ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
    ON_MESSAGE(WM_SIZE, OnSizeMessage)
    ON_COMMAND(PlanPanePrintCommand, OnFilePrintCommand)
    ON_COMMAND(PlanPanePrintDirectCommand, OnFilePrintCommand)
    ON_COMMAND(PlanPanePreviewCommand, OnFilePrintPreviewCommand)
    ON_UPDATE_COMMAND_UI_RANGE(PlanPanePrintCommand, PlanPanePreviewCommand, OnUpdateFilePrint)
END_MESSAGE_MAP()
// clang-format on

ResourceSituationView::ResourceSituationView()
{
    using View = ResourceSituationView;
    AddEntry(new TypedOnEventEntry<View, OpenPlanEvent>(this, &View::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<View, ClosePlanEvent>(this, &View::OnClosePlan));
    AddEntry(new TypedOnEventEntry<View, ResolutionChangedEvent>(this, &View::OnResolutionChanged));
    AddEntry(new TypedOnEventEntry<View, ModifiedEvent>(this, &View::OnModified));
    AddEntry(new TypedOnEventEntry<View, ColorChangedEvent>(this, &View::OnColorChanged));
    AddEntry(
        new TypedOnEventEntry<View, ResourceSituationChangedEvent>(this, &View::OnResourceSituationChanged));
}

ResourceSituationView::~ResourceSituationView()
{
    // The group must not keep a pointer to a view that is gone.
    GridRefreshGroup::Instance().Leave(this);
}

// ---- grid set-up

void ResourceSituationView::InitGrid()
{
    SetGridStyle(PGS_HORZLINES | PGS_VERTLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_HSCROLL |
                 PGS_VSCROLL | PGS_NOCOLHEADER);
    SetColumnWidth(GetOptions().GetColHeaderWidth());
    GridRefreshGroup::Instance().Join(this);
}

// ---- the chart

void ResourceSituationView::DeleteChart()
{
    if (!chart_) return;
    // The row still points at the chart, so the grid is emptied before the chart is freed;
    // otherwise a paint could reach a dead object.
    ResetGrid();
    chart_.reset();
}

void ResourceSituationView::BuildChart()
{
    if (IsNoPlanOpen()) return;
    // Kept so that the scroll position can be put back once the columns and the row are in.
    const int first = GetFirstColumn();
    // The one row fills the pane above the scroll bar.
    RECT cells{};
    if (GetCellAreaRect(cells))
        SetRowHeight(static_cast<int>(cells.bottom - cells.top) - GetSystemMetrics(SM_CYHSCROLL));
    // Columns come first: the chart's constructor asks the grid for their number and makes one
    // graphic for each.
    AddColumns();
    chart_ = std::make_unique<ResourceSituationChart>(*this, GetActualPlan());
    // The grid gets the address only; DrawRow receives it back as itemData.
    AddTopRow(reinterpret_cast<LPARAM>(chart_.get()));
    SetFirstColumn(first);
    GridRefreshGroup::Instance().Sync();
}

void ResourceSituationView::Rebuild()
{
    // The old chart goes before the figures are cleared, and the new one comes after they are
    // computed, so no chart stands over half-made figures.
    DeleteChart();
    ResourceSituation& figures = GetResourceSituation();
    figures.Clear();
    figures.Compute();
    BuildChart();
}

void ResourceSituationView::OnCommandDone()
{
    // OnModified only sets the mark, so several changes within one command do not each cost a
    // recomputation.
    if (modified_ == 1) Rebuild();
}

void ResourceSituationView::AddColumns()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan || !plan->GetPlanPeriod()) return;
    const Range<Time>& period = *plan->GetPlanPeriod();
    // At 7 days a column, a plan of 14 days starting on a Wednesday ends 16 days after its first
    // column's Monday. Steps at 0, 7 and 14 give three columns; counting from the Wednesday would
    // give two. A step that falls exactly on To() adds none.
    const int days = CurrentResolutionDays();
    // Counted from the first column's Monday, as the other panes and the figures count, so a plan
    // that starts mid-week still gets the column of its last days.
    for (Time step = ResourceSituation::FirstColumnStart(period); step < period.To(); step.AddDays(days))
        AddColumn(0);
}

// ---- drawing

void ResourceSituationView::DrawRowHeader(const DRAWITEMSTRUCT& item)
{
    DrawResourceSituationLegend(item);
}

void ResourceSituationView::DrawRow(const DRAWITEMSTRUCT& item)
{
    auto* chart = reinterpret_cast<ResourceSituationChart*>(item.itemData);
    const HDC dc = item.hDC;
    RECT cells{};
    GetCellAreaRect(cells);
    // Covers the clip region set below, which RestoreDC takes away again.
    const int saved = SaveDC(dc);
    // The grid hands the row with the context's origin on the row's strip.
    POINT strip{};
    GetViewportOrgEx(dc, &strip);
    // The cell area is in the view's coordinates and the context counts from the strip, so the
    // strip's origin is subtracted: a cell top of 20 with the strip at 50 becomes -30. Clipping
    // keeps scrolled columns out of the row header.
    IntersectClipRect(dc, static_cast<int>(cells.left - strip.x), static_cast<int>(cells.top - strip.y),
                      static_cast<int>(cells.right - strip.x), static_cast<int>(cells.bottom - strip.y));
    const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    ExtTextOut(dc, static_cast<int>(item.rcItem.left), static_cast<int>(item.rcItem.top),
               ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, "", 0, nullptr);
    // Without a chart the row is still whitened and gets its bottom line.
    if (chart) PaintResourceSituationChart(*chart, item);
    SetBkColor(dc, background);
    // Width 0 gives a line one pixel wide whatever the mapping.
    const HPEN pen = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNFACE));
    const HGDIOBJ previous = SelectObject(dc, pen);
    // The bottom edge of a rectangle lies just outside it, so the line goes one pixel higher.
    MoveToEx(dc, static_cast<int>(item.rcItem.left), static_cast<int>(item.rcItem.bottom - 1), nullptr);
    LineTo(dc, static_cast<int>(item.rcItem.right), static_cast<int>(item.rcItem.bottom - 1));
    SelectObject(dc, previous);
    DeleteObject(pen);
    RestoreDC(dc, saved);
}

// ---- window messages and commands

LRESULT ResourceSituationView::OnDestroyMessage(WPARAM, LPARAM)
{
    // Done at WM_DESTROY, while the grid still has the window that the reset works on.
    DeleteChart();
    GridRefreshGroup::Instance().Leave(this);
    return Default();
}

LRESULT ResourceSituationView::OnSizeMessage(WPARAM, LPARAM)
{
    // The grid handles the new size first, because BuildChart takes the row height from the
    // resulting cell area.
    const LRESULT answer = Default();
    // A size change leaves the figures valid, so only the chart is replaced; before there are
    // figures there is nothing to lay out.
    if (GetResourceSituation().HasData()) {
        DeleteChart();
        BuildChart();
    }
    return answer;
}

void ResourceSituationView::OnFilePrintCommand()
{
    PublishEvent(new RequestPrintEvent(CreateActivityPlanPrintJob()));
}

void ResourceSituationView::OnFilePrintPreviewCommand()
{
    PublishEvent(new RequestPreviewEvent(CreateActivityPlanPrintJob(PrintUse::Preview)));
}

void ResourceSituationView::OnUpdateFilePrint(CCmdUI* state)
{
    state->Enable(CanPrintPlanPane(*this));
}

// ---- events

void ResourceSituationView::OnOpenPlan(OpenPlanEvent*)
{
    // Figures first, so that the first paint of the new chart finds them.
    GetResourceSituation().Compute();
    BuildChart();
}

void ResourceSituationView::OnClosePlan(ClosePlanEvent*)
{
    // The chart goes first, as its graphics look the figures up when they draw.
    DeleteChart();
    GetResourceSituation().Clear();
}

void ResourceSituationView::OnResolutionChanged(ResolutionChangedEvent*)
{
    // A column now spans a different number of days, so both the figures and the columns must be
    // made again.
    if (!IsNoPlanOpen()) Rebuild();
}

void ResourceSituationView::OnModified(ModifiedEvent*)
{
    modified_ = 1;
}

void ResourceSituationView::OnColorChanged(ColorChangedEvent*)
{
    // Colours do not touch the figures, so these are kept. With no plan open BuildChart returns at
    // once and the view stays empty.
    DeleteChart();
    BuildChart();
}

void ResourceSituationView::OnResourceSituationChanged(ResourceSituationChangedEvent*)
{
    Rebuild();
}
