/*
 * Wraps the system tooltip control: Create makes the popup window, and the other public methods
 * become TTM_ messages sent to it. Methods that name a tool describe it with a TOOLINFO built by
 * Info, so a tool has to be updated, moved or deleted with the same window and id it was added
 * with.
 */
#include "platform/mfc/CToolTipCtrl.h"

#include "platform/win/windows/WinStyles.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, nullptr);
}

TOOLINFO CToolTipCtrl::Info(CWnd* window, UINT_PTR id) const
{
    TOOLINFO info{};
    info.cbSize = sizeof info;
    const HWND handle = window ? window->GetSafeHwnd() : nullptr;
    // For id 0, TTF_IDISHWND makes uId carry the window's handle, while hwnd is the window asked
    // for the text: the parent, or the window itself when it has none.
    if (id == 0) {
        const HWND parent = ::GetParent(handle);
        info.hwnd = parent ? parent : handle;
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(handle);
    } else {
        info.hwnd = handle;
        info.uId = id;
    }
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, const RECT* rect, UINT_PTR id) const
{
    TOOLINFO info = Info(window, id);
    if (rect) info.rect = *rect;
    // The cast is needed because the field is not const. LPSTR_TEXTCALLBACK, the default, is a
    // marker and not a string: the control then asks info.hwnd for the text.
    info.lpszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) const
{
    TOOLINFO info = Info(window, id);
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id) const
{
    TOOLINFO info = Info(window, id);
    info.lpszText = const_cast<LPSTR>(text);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, const RECT* rect) const
{
    TOOLINFO info = Info(window, id);
    // A null rect goes out as 0,0,0,0 from Info, not as the tool's former area.
    if (rect) info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(MSG* msg) const
{
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

void CToolTipCtrl::Activate(BOOL activate) const
{
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate));
}

void CToolTipCtrl::SetDelayTime(UINT delay) const
{
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(delay, 0));
}

void CToolTipCtrl::SetDelayTime(DWORD which, int delay) const
{
    // The delay travels in the low 16 bits, so values must stay below 65536: 70000 would arrive as
    // 4464.
    SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(delay), 0));
}

int CToolTipCtrl::GetDelayTime(DWORD which) const
{
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which));
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

void CToolTipCtrl::Pop() const
{
    SendMessage(TTM_POP);
}

int CToolTipCtrl::SetMaxTipWidth(int width) const
{
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
}
