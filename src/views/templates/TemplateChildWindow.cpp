/*
 * Ties a template's plan to the life of its grid window. Setup styles and sizes the grid and then
 * attaches the plan, window destruction detaches it, and the last message deletes the object.
 */
#include "views/templates/TemplateChildWindow.h"

#include "app/settings/Options.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/PlanPaneOptions.h"

namespace
{
constexpr DWORD templateGridStyle =
    PGS_HORZLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_HSCROLL | PGS_VSCROLL;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(TemplateChildWindow, PlanView<CPlanGridWnd>)
    ON_MESSAGE(WM_CREATE, OnCreateMessage)
    ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()
// clang-format on

void TemplateChildWindow::InitTemplateGrid(int rowLevelWidth, int rowHeight)
{
    const Options& options = GetOptions();
    SetGridStyle(PlanPaneGridStyle(templateGridStyle));
    SetColumnHeaderHeight(options.GetColHeaderHeight());
    SetColumnWidth(options.GetColHeaderWidth());
    SetRowLevelWidth(rowLevelWidth);
    SetRowHeight(rowHeight);
    // Comes last, so that the attached plan meets a grid with its final sizes.
    AttachPlan();
}

LRESULT TemplateChildWindow::OnCreateMessage(WPARAM, LPARAM)
{
    // Passing on -1 makes the window's creation fail.
    return Default() == -1 ? -1 : 0;
}

LRESULT TemplateChildWindow::OnDestroyMessage(WPARAM, LPARAM)
{
    // Detached before the default handling, while the grid window still exists.
    DetachPlan();
    CleanUpOnDestroy();
    return Default();
}

void TemplateChildWindow::PostNcDestroy()
{
    // Requires that the object was created with new.
    delete this;
}
