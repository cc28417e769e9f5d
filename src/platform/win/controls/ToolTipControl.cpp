/*
 * Translates the tooltip messages into calls and fields of a ToolTipWidget, which holds the tools,
 * the delays and the timers. Proc finds that widget through the window's record and identifies a
 * tool by its window and id. A set of live tooltip windows, filled in Create and reduced at
 * WM_NCDESTROY, serves the two static entry points that are called without a particular tooltip:
 * one relays mouse messages, the other dismisses tips.
 */
#include "platform/win/controls/ToolTipControl.h"

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/ToolTipWidget.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
std::set<HWND>& Live()
{
    // A local static is constructed on first use, so the set exists whenever the first tooltip is
    // created.
    static std::set<HWND> live;
    return live;
}

ToolTipWidget* Widget(HWND window)
{
    WindowRecord* record = ControlSupport::Record(window);
    return record ? qobject_cast<ToolTipWidget*>(record->widget.data()) : nullptr;
}

void Store(ToolTipWidget::Tool& tool, const TOOLINFO& info)
{
    tool.flags = info.uFlags;
    tool.window = info.hwnd;
    tool.id = info.uId;
    tool.rect = info.rect;
    tool.data = info.lParam;
    // The callback value is a marker, not an address, so it is compared here and must not be read
    // as text. Other texts are copied into the tool, so the caller's string need not outlive the
    // call.
    tool.callback = info.lpszText == LPSTR_TEXTCALLBACK;
    tool.text = tool.callback || !info.lpszText ? std::string() : std::string(info.lpszText);
}

// Leaves lpszText alone, because there it is the caller's buffer, which CopyText fills afterwards.
void Fill(const ToolTipWidget::Tool& tool, TOOLINFO& info)
{
    info.uFlags = tool.flags;
    info.hwnd = tool.window;
    info.uId = tool.id;
    info.rect = tool.rect;
    info.lParam = tool.data;
}

void CopyText(const std::string& text, LPSTR buffer)
{
    // The caller's buffer holds 80 characters, as the platform promises.
    if (!buffer || buffer == LPSTR_TEXTCALLBACK) return;
    // 79 characters and the terminator make up the 80; a text of 100 characters loses its last 21.
    const size_t n = std::min<size_t>(text.size(), 79);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}
} // namespace

QWidget* ToolTipControl::Create(HWND window, const CREATESTRUCT&, QWidget*)
{
    Live().insert(window);
    // A top-level tip window whatever the owner: the Qt parent must not clip it.
    return new ToolTipWidget(window); // owned by the window table through the record's widget
}

LRESULT ToolTipControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ToolTipWidget* tip = Widget(window);
    if (!tip) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    // Only the messages that carry a tool read through this pointer; for others, such as the
    // delays and the track position, lParam is a plain number.
    auto* info = reinterpret_cast<TOOLINFO*>(lParam);
    switch (message) {
    case TTM_ADDTOOL: {
        if (!info) return FALSE;
        ToolTipWidget::Tool tool;
        Store(tool, *info);
        tip->tools.push_back(tool);
        return TRUE;
    }
    case TTM_DELTOOL: {
        const int at = info ? tip->Find(*info) : -1;
        if (at < 0) return 0;
        // The widget remembers its tracked and current tools as indices into tools, and the erase
        // moves later entries down. Both are therefore reset first, while the tool is still there
        // to receive its TTN_POP.
        tip->Track(false, -1);
        tip->Pop(false);
        tip->tools.erase(tip->tools.begin() + at);
        return 0;
    }
    case TTM_NEWTOOLRECT:
    case TTM_UPDATETIPTEXT:
    case TTM_SETTOOLINFO: {
        // An unknown tool is ignored. For a known one the first two messages change just the
        // rectangle or the text, while TTM_SETTOOLINFO replaces the whole entry.
        const int at = info ? tip->Find(*info) : -1;
        if (at < 0) return 0;
        ToolTipWidget::Tool& tool = tip->tools[static_cast<size_t>(at)];
        if (message == TTM_NEWTOOLRECT) {
            tool.rect = info->rect;
        } else if (message == TTM_UPDATETIPTEXT) {
            tool.callback = info->lpszText == LPSTR_TEXTCALLBACK;
            tool.text = tool.callback || !info->lpszText ? std::string() : std::string(info->lpszText);
        } else {
            Store(tool, *info);
        }
        return 0;
    }
    case TTM_GETTOOLINFO: {
        const int at = info ? tip->Find(*info) : -1;
        if (at < 0) return FALSE;
        Fill(tip->tools[static_cast<size_t>(at)], *info);
        // Copies the stored text, which is empty for a callback tool; TTM_GETTEXT is the message
        // that asks for it.
        CopyText(tip->tools[static_cast<size_t>(at)].text, info->lpszText);
        return TRUE;
    }
    case TTM_GETTEXT: {
        const int at = info ? tip->Find(*info) : -1;
        if (at >= 0) CopyText(tip->Text(at), info->lpszText);
        return 0;
    }
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(tip->tools.size());
    case TTM_ACTIVATE:
        tip->active = wParam != 0;
        // The mouse may already rest on a tool and send no further move, so activation looks for a
        // tool under the cursor itself.
        if (tip->active)
            tip->Arm();
        else
            tip->Pop(false);
        return 0;
    case TTM_SETDELAYTIME: {
        // The low word is read as signed, so 0xFFFF becomes -1, and a negative delay selects the
        // default.
        const int delay = static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam)));
        const int value = delay < 0 ? 500 : delay;
        // One value sets all three delays in fixed proportion: 500 gives 500 before the first tip,
        // 5000 until it goes and 100 between tools. These equal the defaults used in the single
        // cases below.
        if (wParam == TTDT_AUTOMATIC) {
            tip->initialDelay = value;
            tip->autoPopDelay = value * 10;
            tip->reshowDelay = value / 5;
        } else if (wParam == TTDT_INITIAL) {
            tip->initialDelay = value;
        } else if (wParam == TTDT_AUTOPOP) {
            tip->autoPopDelay = delay < 0 ? 5000 : value;
        } else if (wParam == TTDT_RESHOW) {
            tip->reshowDelay = delay < 0 ? 100 : value;
        }
        return 0;
    }
    case TTM_GETDELAYTIME:
        return wParam == TTDT_INITIAL || wParam == TTDT_AUTOMATIC ? tip->initialDelay
               : wParam == TTDT_AUTOPOP                           ? tip->autoPopDelay
                                                                  : tip->reshowDelay;
    case TTM_RELAYEVENT:
        if (const auto* msg = reinterpret_cast<const MSG*>(lParam)) tip->Relay(*msg);
        return 0;
    case TTM_POP:
        tip->Pop(true);
        return 0;
    case TTM_UPDATE:
        return 0;
    case TTM_TRACKACTIVATE:
        // Without tool information the index is -1, which Track ignores when switching on and does
        // not need when switching off.
        tip->Track(wParam != 0, info ? tip->Find(*info) : -1);
        return 0;
    case TTM_TRACKPOSITION:
        tip->TrackAt(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        // Answers the old limit, or -1 if the text was not wrapped. A new width of zero or less
        // ends wrapping and lifts the limit.
        const int old = tip->wordWrap() ? tip->maximumWidth() : -1;
        const int width = static_cast<int>(static_cast<LONG_PTR>(lParam));
        tip->setWordWrap(width > 0);
        tip->setMaximumWidth(width > 0 ? width : QWIDGETSIZE_MAX);
        return old;
    }
    case WM_NCDESTROY:
        // From here on the relay and dismissal loops pass this window over.
        Live().erase(window);
        return DefWindowProc(window, message, wParam, lParam);
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

void ToolTipControl::RelaySubclassed(const MSG& msg)
{
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST || Live().empty()) return;
    const std::set<HWND> live = Live(); // a relay may destroy a tooltip
    for (HWND window : live) {
        // The loop runs over a copy, so a handle may belong to a tooltip that an earlier round
        // destroyed; the live set is asked again before the widget is looked up.
        ToolTipWidget* tip = Live().count(window) ? Widget(window) : nullptr;
        if (!tip) continue;
        // With TTF_IDISHWND the id is itself the tool's window; otherwise the tool is an area of
        // its window. The area is not tested here, because a move out of it must also reach Relay
        // for the tip to go.
        const bool subclassed = std::any_of(tip->tools.begin(), tip->tools.end(), [&](const auto& tool) {
            return (tool.flags & TTF_SUBCLASS) &&
                   ((tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) == msg.hwnd
                                                : tool.window == msg.hwnd);
        });
        if (subclassed) tip->Relay(msg);
    }
}

void ToolTipControl::DismissAll(bool outsideActive)
{
    const std::set<HWND> live = Live(); // a tip that goes may make its tool's window act
    for (HWND window : live)
        if (ToolTipWidget* tip = Live().count(window) ? Widget(window) : nullptr) tip->Dismiss(outsideActive);
}
