/*
 * Gives the standard answer to messages a window procedure doesn't handle itself. It finds the
 * window's record and either works on it directly, as for the text, or passes the message on to
 * NonClientFrame, CtlColor or the painting functions. Some answers send further messages: a close
 * command becomes WM_CLOSE, whose default destroys the window. An unknown window or message gets
 * 0.
 */
#include "platform/win/windows/Window.h"

#include "platform/win/controls/CtlColor.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowMove.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>
#include <cstring>

namespace {

LRESULT SetCursorFor(WindowRecord& record, WPARAM wParam, LPARAM lParam)
{
    // The parent is asked first, and its default asks its own parent in turn, so an outer window
    // can set the cursor before an inner one does.
    if (record.parent && SendMessage(record.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The cast to short restores the sign: HTERROR, -2, arrives as 0xFFFE and would otherwise read
    // as 65534.
    const int hit = static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam)));
    if (hit == HTCLIENT) {
        if (!record.windowClass->info.hCursor) return FALSE;
        SetCursor(record.windowClass->info.hCursor);
        return TRUE;
    }
    // The high word holds the mouse message that led here, so a click beeps while mere movement
    // stays silent.
    if (hit == HTERROR && HIWORD(static_cast<ULONG_PTR>(lParam)) != WM_MOUSEMOVE) MessageBeep(MB_OK);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

// A top-level window's text is its caption, which the window manager shows, or the layer's own.
void ShowCaption(WindowRecord& record)
{
    QWidget* outer = record.widget ? WindowGeometry::Outer(record) : nullptr;
    if (!outer || !outer->isWindow()) return;
    outer->setWindowTitle(ToQString(record.text.c_str()));
    // Null margins mean the layer draws no caption here, and the window title set above is enough.
    if (!NonClientFrame::CaptionMargins(record).isNull()) NonClientFrame::PaintStandard(record);
}

LRESULT SystemCommand(HWND window, WPARAM command)
{
    // The low four bits are masked off first: 0xF012 becomes 0xF010 and matches SC_MOVE.
    switch (command & 0xFFF0) {
    case SC_MOVE: return MoveWindowWithMouse(window);
    case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); return 0;
    default: return 0;
    }
}

} // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return 0;
    switch (message) {
    case WM_NCCREATE:
        ShowCaption(*record);
        return TRUE;
    case WM_NCHITTEST:
        // The macros read signed halves, so points left of or above the primary screen stay
        // negative.
        return NonClientFrame::HitTest(*record, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCCALCSIZE: NonClientFrame::CalcSize(*record, reinterpret_cast<RECT*>(lParam)); return 0;
    case WM_NCPAINT: NonClientFrame::PaintStandard(*record); return 0;
    case WM_SETCURSOR: return SetCursorFor(*record, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = record->windowClass->info.hbrBackground;
        // Without a class brush nothing is erased, and 0 tells the sender so.
        if (!brush) return 0;
        RECT rect;
        GetClientRect(window, &rect);
        FillRect(reinterpret_cast<HDC>(wParam), &rect, brush);
        return 1;
    }
    case WM_SETTEXT:
        record->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        ShowCaption(*record);
        return TRUE;
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        const auto size = static_cast<size_t>(wParam);
        if (!buffer || size == 0) return 0;
        // Leaves room for the NUL: "Window" into a buffer of 5 copies 4 characters, writes the NUL
        // at index 4 and returns 4.
        const size_t n = std::min(record->text.size(), size - 1);
        std::memcpy(buffer, record->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SYSCOMMAND: return SystemCommand(window, wParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return CtlColor::Default(message, wParam);
    case WM_CANCELMODE:
        // A capture held by another window is left alone.
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    default: return 0;
    }
}
