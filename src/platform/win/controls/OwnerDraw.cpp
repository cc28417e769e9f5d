/*
 * Asks a control's parent to draw, measure, compare or forget one item by sending it a message.
 * Each request is a struct on the stack, passed by address in lParam with the control's id in
 * wParam, so it lives just as long as the SendMessage call and the parent must not keep the
 * pointer. Answers come back either in the struct, as the measured height does, or as the message
 * result, as the comparison does. A control without a parent gets a fallback or nothing at all.
 */
#include "platform/win/controls/OwnerDraw.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>

namespace
{
UINT Id(HWND control)
{
    return static_cast<UINT>(GetDlgCtrlID(control));
}
} // namespace

void OwnerDraw::Draw(HWND control, UINT type, UINT item, UINT action, UINT state, const QRect& rect,
                     ULONG_PTR data)
{
    const HWND parent = GetParent(control);
    WindowRecord* record = WindowTable::Instance().Find(control);
    if (!parent || !record) return;
    DeviceContextTable& contexts = DeviceContextTable::Instance();
    const HDC dc = contexts.ForWindow(control, nullptr);
    if (!dc) return;
    // The parent may have deleted the font since it was set, so the handle is checked before it is
    // selected.
    if (record->font && GdiObjectTable::Instance().Valid(record->font)) SelectObject(dc, record->font);
    // QRect's right() and bottom() are the last pixels inside, while the clip takes edges just
    // outside: an item 100 wide at 0 has right() 99 and needs 100.
    IntersectClipRect(dc, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    DRAWITEMSTRUCT request{type, Id(control), item, action, state, control, dc, ToRECT(rect), data};
    SendMessage(parent, WM_DRAWITEM, Id(control), reinterpret_cast<LPARAM>(&request));
    contexts.Release(dc);
}

int OwnerDraw::Measure(HWND control, UINT type, UINT item, int width, int defaultHeight, ULONG_PTR data)
{
    MEASUREITEMSTRUCT request{type,
                              Id(control),
                              item,
                              static_cast<UINT>(std::max(0, width)),
                              static_cast<UINT>(std::max(0, defaultHeight)),
                              data};
    // The request already holds the default height, which stands if there is no parent or it
    // leaves itemHeight alone.
    if (const HWND parent = GetParent(control))
        SendMessage(parent, WM_MEASUREITEM, Id(control), reinterpret_cast<LPARAM>(&request));
    // Heights beyond what a row can hold are cut to the list's limit of 255.
    return static_cast<int>(std::clamp<UINT>(request.itemHeight, 1, 255));
}

int OwnerDraw::Compare(HWND control, UINT type, UINT item1, ULONG_PTR data1, UINT item2, ULONG_PTR data2)
{
    COMPAREITEMSTRUCT request{type, Id(control), control, item1, data1, item2, data2, 0};
    const HWND parent = GetParent(control);
    // Without a parent to ask, the two items count as equal.
    if (!parent) return 0;
    return static_cast<int>(
        SendMessage(parent, WM_COMPAREITEM, Id(control), reinterpret_cast<LPARAM>(&request)));
}

void OwnerDraw::Delete(HWND control, UINT type, UINT item, ULONG_PTR data)
{
    DELETEITEMSTRUCT request{type, Id(control), item, control, data};
    if (const HWND parent = GetParent(control))
        SendMessage(parent, WM_DELETEITEM, Id(control), reinterpret_cast<LPARAM>(&request));
}
