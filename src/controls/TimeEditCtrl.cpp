/*
 * Puts the time field window into dialogs and translates between its packed values and TimeSpan. A
 * control created directly gets the right class in PreCreateWindow, while one bound to an existing
 * edit swaps that window in PreSubclassWindow. Values then travel by TEM_SETTIME and TEM_GETTIME,
 * so no state of the field is kept here.
 */
#include "controls/TimeEditCtrl.h"

#include "controls/TimeEdit.h"
#include "controls/TimeEditMessages.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <cstring>

BOOL TimeEditCtrl::PreCreateWindow(CREATESTRUCT& create)
{
    create.lpszClass = TimeEdit::className;
    return TRUE;
}

void TimeEditCtrl::PreSubclassWindow()
{
    char name[32] = {};
    GetClassName(m_hWnd, name, sizeof name);
    // A window that already has the class needs no replacement; this also stops the exchange from
    // being repeated for the new field.
    if (std::strcmp(name, TimeEdit::className) != 0) {
        // A dialog's edit control: a time field takes its place, id and parent.
        HWND edit = m_hWnd;
        HWND parent = ::GetParent(edit);
        const int id = ::GetDlgCtrlID(edit);
        const DWORD style = static_cast<DWORD>(GetWindowLong(edit, GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(GetWindowLong(edit, GWL_EXSTYLE));
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(edit, GWLP_HINSTANCE));
        RECT r;
        ::GetWindowRect(edit, &r);
        POINT topLeft{r.left, r.top};
        ::ScreenToClient(parent, &topLeft);
        const LONG width = r.right - r.left;
        const LONG height = r.bottom - r.top;
        RegisterTimeEditClass(instance);
        // One pixel larger on each side: an edit at (10, 20) of 40 by 14 becomes a field at (9,
        // 19) of 42 by 16.
        HWND field = CreateWindowEx(exStyle | WS_EX_CLIENTEDGE, TimeEdit::className, "",
                                    style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                    static_cast<int>(topLeft.x - 1), static_cast<int>(topLeft.y - 1),
                                    static_cast<int>(width + 2), static_cast<int>(height + 2), parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (!field) return; // the edit stays
        // The field takes the edit's place among its siblings, and so in the tab order.
        ::SetWindowPos(field, edit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // The object lets go of the edit before that is destroyed, and then takes over the field.
        Detach();
        ::DestroyWindow(edit);
        Attach(field);
        ::SendMessage(field, WM_SETFONT, static_cast<WPARAM>(::SendMessage(parent, WM_GETFONT, 0, 0)), TRUE);
    }
    // Holds for both ways of creation, as a new field starts with its own default limit.
    if (longHours_) ::SendMessage(m_hWnd, TEM_SETMAXHOURS, 999, 0);
}

// A GetMinutes of 585 is packed as 9 hours and 45 minutes.
LPARAM TimeEditCtrl::Pack(const TimeSpan& span)
{
    const int minutes = span.GetMinutes();
    return PackTime(minutes / 60, minutes % 60, 0);
}

void TimeEditCtrl::SetTime(const TimeSpan& span)
{
    SendMessage(TEM_SETTIME, 0, Pack(span));
}

// Works on a bare window handle, so a field can be read without a control object. Seconds in the
// field do not reach the span.
int TimeEditCtrl::Read(HWND field, TimeSpan& span, int& state)
{
    const LRESULT value = ::SendMessage(field, TEM_GETTIME, 0, 0);
    if (value == TimeEmpty) {
        span = TimeSpan();
        state = Empty;
        return 1;
    }
    if (value == TimeNotRecognised) {
        state = NotRecognised;
        return 0;
    }
    span = TimeSpan(0, PackedHours(value), PackedMinutes(value), 0);
    state = Recognised;
    return 1;
}

int TimeEditCtrl::GetTime(TimeSpan& span, int& state)
{
    return Read(m_hWnd, span, state);
}

// Only asks the field, so unlike the field's own check it neither rewrites the text nor brings up
// the tooltip.
int TimeEditCtrl::Validate()
{
    return SendMessage(TEM_GETTIME) != TimeNotRecognised ? 1 : 0;
}
