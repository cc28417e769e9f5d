/*
 * Connects PlanGridBase objects to the window system. The window procedure creates the object at
 * WM_CREATE, hands it the messages that follow and deletes it when the window goes. The remaining
 * functions take a window handle, fetch the grid object from its extra bytes and convert points
 * through its layout; without an object they answer 0.
 */
#include "controls/PlanGrid.h"

#include "controls/AddItemTargetRegistry.h"
#include "controls/LinkedGridRegistry.h"
#include "controls/PlanGridBase.h"
#include "controls/PlanGridIcons.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <memory>

namespace
{
// Registered at start-up, with the empty registry of linked grids.
const UINT internalMessage = RegisterWindowMessage("plangrid::internal");
const LinkedGridRegistry& registryAtStartup = LinkedGridRegistry::Instance();
} // namespace

UINT PlanGridInternalMessage()
{
    (void)registryAtStartup;
    return internalMessage;
}

ATOM RegisterPlanGridClass(HINSTANCE instance)
{
    PlanGridIcons::Load(instance);
    WNDCLASS windowClass{};
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK to the grid.
    windowClass.style = CS_GLOBALCLASS | CS_DBLCLKS;
    windowClass.lpfnWndProc = PlanGridWndProc;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "PLANGRID";
    return RegisterClass(&windowClass);
}

LRESULT PlanGridWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The window owns its grid object through its extra bytes until WM_DESTROY.
        auto grid = std::make_unique<PlanGridBase>(window, create ? static_cast<DWORD>(create->style) : 0);
        PlanGridBase* object = grid.get();
        // Stored before SetupScrollBars, because creating child windows sends messages back to
        // this window, and those look the object up here. Messages that come before WM_CREATE find
        // 0 and take the default path.
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(grid.release()));
        object->SetupScrollBars();
        object->Layout().font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
        return 0;
    }
    PlanGridBase* grid = PlanGridBase::FromWindow(window);
    if (!grid) return DefWindowProc(window, message, wParam, lParam);
    // WM_NCDESTROY as well: a subclassing host that keeps WM_DESTROY from the grid leaks nothing.
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        AddItemTargetRegistry::Instance().Abandon(grid);
        // The slot is emptied before the object dies, so a later WM_NCDESTROY finds no grid and
        // cannot delete it twice. Detach then keeps the destructor from destroying the window
        // again.
        SetWindowLongPtr(window, 0, 0);
        grid->Detach();
        std::unique_ptr<PlanGridBase> owned(grid);
        return 0;
    }
    return grid->WindowProc(message, wParam, lParam);
}

int PlanGridRowFromPoint(HWND window, POINT* point)
{
    PlanGridBase* grid = PlanGridBase::FromWindow(window);
    if (!grid || !point) return 0;
    PlanGridLayout& l = grid->Layout();
    if (point->x <= l.cells.left) return 0;
    // Only y decides the row: x is replaced by a place 3 pixels inside the right edge of the row
    // header. With cells.left 100 and a row top of 40, the point (130, 52) becomes (30, 12).
    const int row = l.RowAtPoint(POINT{l.rowHeader.right - 3, point->y});
    RECT cell;
    if (row == 0 || !l.RowRect(row, &cell)) return 0;
    point->x -= l.cells.left;
    point->y -= cell.top;
    return row;
}

int PlanGridRowToClient(HWND window, int row, POINT* point)
{
    PlanGridBase* grid = PlanGridBase::FromWindow(window);
    if (row <= 0 || !grid || !point) return 0;
    PlanGridLayout& l = grid->Layout();
    // The limit is one rowHeight, also for a row of several lines.
    if (point->x < 0 || point->x >= l.cells.right - l.cells.left || point->y < 0 || point->y >= l.rowHeight)
        return 0;
    RECT cell;
    if (!l.RowRect(row, &cell)) return 0;
    point->x += l.cells.left;
    point->y += cell.top;
    return 1;
}

int PlanGridGetCellRect(HWND window, RECT* rect)
{
    PlanGridBase* grid = PlanGridBase::FromWindow(window);
    if (!grid || !rect) return 0;
    *rect = grid->Layout().cells;
    return 1;
}
