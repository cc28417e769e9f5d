/*
 * Carries out SetWindowPos in a fixed order (sibling order, then rectangle, then showing or
 * hiding) and splits RedrawWindow into invalidating, validating and updating. A position or size
 * the flags exclude is filled in from the present rectangle, so one move call serves all cases.
 */
#include "platform/win/windows/WindowPos.h"

#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>

namespace
{
// Takes the window out of its siblings, puts it back at the new place and numbers them all from 1.
// With A, B, C, placing C after A gives A 1, C 2, B 3. Only HWND_TOP also raises the widget.
void Reorder(HWND window, HWND insertAfter)
{
    WindowTable& table = WindowTable::Instance();
    WindowRecord* record = table.Find(window);
    if (!record || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) return;
    std::vector<HWND> siblings = table.Children(record->parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    auto at = siblings.end();
    if (insertAfter == HWND_TOP) {
        at = siblings.begin();
    } else if (insertAfter != HWND_BOTTOM) {
        at = std::find(siblings.begin(), siblings.end(), insertAfter);
        if (at == siblings.end()) return; // not a sibling: the order stays
        ++at;
    }
    siblings.insert(at, window);
    long order = 0;
    for (HWND sibling : siblings)
        table.Find(sibling)->siblingOrder = ++order;
    if (record->widget && insertAfter == HWND_TOP) {
        WindowGeometry::Outer(*record)->raise();
        if (!(record->style & WS_CHILD)) record->zOrder = table.NextZOrder();
        if (!(record->style & WS_CHILD) && !WindowManagerRuns()) RaiseTopmostWindows();
    }
}
} // namespace

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget) return FALSE;
    const QRect now = WindowGeometry::Placed(*record);
    const int newX = (flags & SWP_NOMOVE) ? now.x() : x;
    const int newY = (flags & SWP_NOMOVE) ? now.y() : y;
    const int newWidth = (flags & SWP_NOSIZE) ? now.width() : width;
    const int newHeight = (flags & SWP_NOSIZE) ? now.height() : height;
    // HWND_TOP is null, so a null insertAfter without SWP_NOZORDER brings the window to the front.
    if (!(flags & SWP_NOZORDER)) Reorder(window, insertAfter);
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) || (flags & SWP_FRAMECHANGED))
        MoveWindow(window, newX, newY, newWidth, newHeight, !(flags & SWP_NOREDRAW));
    // Handlers run by the move may have destroyed the window, so the record must not be used from
    // here on.
    if (!IsWindow(window)) return TRUE;
    if (flags & SWP_SHOWWINDOW) ShowWindow(window, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags)
{
    if (!WindowTable::Instance().Find(window)) return FALSE;
    const bool erase = (flags & RDW_ERASE) != 0;
    if (flags & RDW_INVALIDATE) {
        // A valid region takes the place of the rectangle and is invalidated piece by piece.
        if (region && GdiObjectTable::Instance().Valid(region)) {
            for (const QRect& part : region->region) {
                const RECT area = ToRECT(part);
                InvalidateRect(window, &area, erase);
            }
        } else {
            InvalidateRect(window, rect, erase);
        }
        // Children get the same flags but no rectangle, so each is invalidated whole and, with
        // RDW_UPDATENOW, updated before its parent.
        if (flags & RDW_ALLCHILDREN)
            for (HWND child : WindowTable::Instance().Children(window))
                RedrawWindow(child, nullptr, nullptr, flags);
    }
    if (flags & RDW_VALIDATE) ValidateRect(window, rect);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(window);
    return TRUE;
}
