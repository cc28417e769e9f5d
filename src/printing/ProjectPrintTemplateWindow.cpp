/*
 * Sets up a plan grid that is never shown, at a size where every column and row line fits. Create
 * registers the window classes, makes the window, lets InitGrid apply the header, column and row
 * sizes from the options, and then resizes the window to GetFullGridRect. The rectangle is
 * computed from those sizes, so InitGrid has to come first.
 */
#include "printing/ProjectPrintTemplateWindow.h"

#include "app/settings/Options.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PlanGrid.h"
#include "controls/PlanGridMessages.h"
#include "core/plan/TaskStructureVisitor.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "views/planview/BuildPlanViews.h"

namespace
{
constexpr DWORD printGridStyle =
    PGS_HORZLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_HSCROLL | PGS_VSCROLL;
// Narrow columns would be all line: they print without the vertical ones.
constexpr int narrowestLinedColumn = 43;
} // namespace

ProjectPrintTemplateWindow* ProjectPrintTemplateWindow::Create(ActualPlan* plan, CWnd* owner)
{
    // Both window classes must be registered before a window that uses them is created.
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    RegisterProjectTemplateWindowClass();
    auto* window = new ProjectPrintTemplateWindow(plan);
    if (!window->CreateEx(0, "PROJECTTEMPLATEWINDOW", "", WS_POPUP | WS_OVERLAPPEDWINDOW, 100, 100, 500, 400,
                          owner ? owner->m_hWnd : nullptr, nullptr))
        return nullptr; // a failed creation has deleted the object with its window
    window->InitGrid();
    window->ShowWindow(SW_HIDE);
    const RECT full = window->GetFullGridRect();
    // The 500 by 400 given at creation is only a start; the final size follows from the grid.
    // SWP_NOZORDER makes the null window argument meaningless, and SWP_NOACTIVATE leaves the focus
    // where it is.
    window->SetWindowPos(nullptr, 100, 100, full.right - full.left, full.bottom - full.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return window;
}

void ProjectPrintTemplateWindow::InitGrid()
{
    const Options& options = GetOptions();
    // A column width of 43 still gets vertical lines, 42 does not.
    SetGridStyle(options.GetColHeaderWidth() >= narrowestLinedColumn ? printGridStyle | PGS_VERTLINES
                                                                     : printGridStyle);
    SetColumnHeaderHeight(options.GetColHeaderHeight());
    SetColumnWidth(options.GetColHeaderWidth());
    SetRowLevelWidth(options.GetRowHeaderWidth());
    SetRowHeight(options.GetTaskRowHeaderHeight());
    AttachPlan();
    TaskStructureVisitor visitor;
    VisitRows(&visitor);
}

// The printout uses the activity plan view, built over the job's plan.
PlanViewBehaviour* ProjectPrintTemplateWindow::CreateViewBehaviour()
{
    return BuildActivityPlanView(plan_, this);
}

// Combines the window's outer corner with the far corner of the cells, so the frame and headers on
// the left and top are included. If the window starts at x 100, the cells at x 160, and there are
// 10 columns of 40 with an edge of 2, the right side is 562 and the width 462.
RECT ProjectPrintTemplateWindow::GetFullGridRect()
{
    RECT window{};
    GetWindowRect(&window);
    RECT cells{};
    GetCellAreaRect(cells);
    POINT corner{cells.left, cells.top};
    // The cell area is in client coordinates, the window rectangle in screen coordinates; they
    // must agree before they are combined.
    ClientToScreen(&corner);
    return RECT{window.left, window.top,
                corner.x + GetColumnWidth() * GetColumnCount() + GetSystemMetrics(SM_CXEDGE),
                corner.y + GetRowHeight() * GetRowLineCount() + GetSystemMetrics(SM_CYEDGE)};
}
