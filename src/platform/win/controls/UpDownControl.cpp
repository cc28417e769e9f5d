/*
 * Keeps a position between two bounds and moves it by arrow clicks or UDM_ messages. Create builds
 * the widget and hangs the state on it as a child object; Step and Proc find that state again from
 * the window handle, and without it Step does nothing and Proc falls back to the default handling.
 * A click goes through Step, which asks the parent, stores the new position, writes it to the
 * buddy and then reports it. Setting the position by message clamps and writes it to the buddy
 * too, but does not ask or tell the parent.
 */
#include "platform/win/controls/UpDownControl.h"

#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>
#include <string>

namespace
{
// The bounds may stand in either order, so code that limits the position takes their minimum and
// maximum first.
struct UpDownState {
    int lower = 100; // the platform's default range runs from 100 down to 0
    int upper = 0;
    int position = 0;
    HWND buddy = nullptr;
};

// Ties the state's lifetime to the widget: as a QObject child it is deleted with its parent, and
// Of can pick it out among the other children by its type.
class UpDownHolder : public QObject
{
public:
    explicit UpDownHolder(QObject* parent) : QObject(parent) {}
    UpDownState state;
};

// Answers null when the window has no record, no widget or no holder. The pointer is valid only
// while the widget lives, so it must be fetched again after a call that can run the program's own
// code.
UpDownState* Of(HWND window)
{
    WindowRecord* record = ControlSupport::Record(window);
    if (!record || !record->widget) return nullptr;
    for (QObject* child : record->widget->children())
        if (auto* holder = dynamic_cast<UpDownHolder*>(child)) return &holder->state;
    return nullptr;
}

// Does nothing without UDS_SETBUDDYINT or when the buddy window is gone; the stored handle is not
// cleared when the buddy is destroyed, hence the IsWindow test.
void WriteBuddy(HWND window, const UpDownState& state)
{
    if (!(GetWindowLong(window, GWL_STYLE) & UDS_SETBUDDYINT) || !IsWindow(state.buddy)) return;
    SetWindowText(state.buddy, std::to_string(state.position).c_str());
}

// The buddy is remembered even when nothing is moved: without an alignment style the two windows
// keep their places, but the position can still be written to it.
void Attach(HWND window, UpDownState& state, HWND buddy)
{
    state.buddy = buddy;
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (!IsWindow(buddy) || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
    // The arrows take the buddy's right (or left) end.
    RECT buddyRect;
    RECT ownRect;
    GetWindowRect(buddy, &buddyRect);
    GetWindowRect(window, &ownRect);
    POINT origin{buddyRect.left, buddyRect.top};
    // MoveWindow takes coordinates relative to the parent's client area, while GetWindowRect gives
    // screen coordinates.
    ScreenToClient(GetParent(buddy), &origin);
    const LONG width = ownRect.right - ownRect.left;
    const LONG height = buddyRect.bottom - buddyRect.top;
    // The pair together fills the buddy's former place: a buddy 100 wide with arrows 20 wide
    // shrinks to 80. One narrower than the arrows ends at width 0, not below.
    const LONG buddyWidth = std::max<LONG>(0, buddyRect.right - buddyRect.left - width);
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(buddy, origin.x, origin.y, buddyWidth, height, TRUE);
        MoveWindow(window, origin.x + buddyWidth, origin.y, width, height, TRUE);
    } else {
        MoveWindow(window, origin.x, origin.y, width, height, TRUE);
        MoveWindow(buddy, origin.x + width, origin.y, buddyWidth, height, TRUE);
    }
}
} // namespace

QWidget* UpDownControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    auto* frame = new QWidget(parent);
    new UpDownHolder(frame); // owned by the widget
    const bool horizontal = (create.style & UDS_HORZ) != 0;
    // The up arrow is added first, so RightToLeft puts it at the right end and TopToBottom puts it
    // on top.
    auto* layout = new QBoxLayout(horizontal ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom, frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool up : {true, false}) {
        auto* arrow = new QToolButton(frame);
        arrow->setArrowType(horizontal ? (up ? Qt::RightArrow : Qt::LeftArrow)
                                       : (up ? Qt::UpArrow : Qt::DownArrow));
        arrow->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was, for example in the buddy.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setObjectName(up ? "up" : "down");
        QObject::connect(arrow, &QToolButton::clicked, frame, [window, up] { Step(window, up); });
        layout->addWidget(arrow);
    }
    return frame;
}

void UpDownControl::Step(HWND window, bool up)
{
    UpDownState* state = Of(window);
    if (!state) return;
    // Up moves towards the upper bound, which may be the smaller number: with the default range of
    // 100 down to 0, direction is -1 and an up click lowers the position.
    const int direction = state->upper >= state->lower ? 1 : -1;
    const int delta = up ? direction : -direction;
    // The parent sees the position before the step. It may change iDelta in this record, which is
    // read back below, or answer non-zero to cancel the step.
    NMUPDOWN request{NMHDR{window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), UDN_DELTAPOS},
                     state->position, delta};
    const HWND parent = GetParent(window);
    if (parent && SendMessage(parent, WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request)))
        return;
    // The parent's handler may have destroyed the control, so the earlier pointer cannot be used
    // any more.
    state = Of(window);
    if (!state) return;
    const int low = std::min(state->lower, state->upper);
    const int high = std::max(state->lower, state->upper);
    int next = state->position + request.iDelta;
    // With bounds 0 and 10 and position 10, a step to 11 stays at 10, or goes to 0 with UDS_WRAP.
    // A larger overshoot also lands exactly on the opposite bound; the excess is not carried over.
    if (next < low || next > high) {
        if (!(GetWindowLong(window, GWL_STYLE) & UDS_WRAP))
            next = std::clamp(next, low, high);
        else
            next = next < low ? high : low;
    }
    // At the end of the range without wrapping nothing changes, so neither the buddy nor the
    // parent hears of it.
    if (next == state->position) return;
    state->position = next;
    WriteBuddy(window, *state);
    const UINT scroll = (GetWindowLong(window, GWL_STYLE) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The message has only 16 bits for the position; a parent that uses a wider range reads the
    // full value with UDM_GETPOS32.
    if (parent)
        SendMessage(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(next)),
                    reinterpret_cast<LPARAM>(window));
}

LRESULT UpDownControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    UpDownState* state = Of(window);
    if (!state) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (GetWindowLong(window, GWL_STYLE) & UDS_AUTOBUDDY) {
            // The buddy is the sibling made just before.
            const std::vector<HWND> siblings = WindowTable::Instance().Children(GetParent(window));
            const auto at = std::find(siblings.begin(), siblings.end(), window);
            // The first child has no sibling before it, so it stays without a buddy.
            if (at != siblings.begin() && at != siblings.end()) Attach(window, *state, *(at - 1));
        }
        return 0;
    case UDM_SETRANGE:
        // Both halves are signed 16-bit values: a low word of 0xFFFF becomes -1. The position is
        // not clamped to a new range until the next step or set.
        state->upper = static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam)));
        state->lower = static_cast<short>(HIWORD(static_cast<ULONG_PTR>(lParam)));
        return 0;
    case UDM_SETRANGE32:
        state->lower = static_cast<int>(static_cast<LONG_PTR>(wParam));
        state->upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(state->upper), static_cast<WORD>(state->lower));
    case UDM_GETRANGE32:
        if (wParam) *reinterpret_cast<int*>(wParam) = state->lower;
        if (lParam) *reinterpret_cast<int*>(lParam) = state->upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int old = state->position;
        // The short form carries a signed 16-bit position, the 32-bit form uses the full value.
        const int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam)))
                                                 : static_cast<int>(lParam);
        state->position =
            std::clamp(wanted, std::min(state->lower, state->upper), std::max(state->lower, state->upper));
        WriteBuddy(window, *state);
        return old;
    }
    case UDM_GETPOS:
        // Only the low 16 bits are answered, so -1 comes back as 65535 until the caller casts it
        // to short.
        return MAKELONG(static_cast<WORD>(state->position), 0);
    case UDM_GETPOS32:
        // The optional flag reports an error; here reading the position does not fail, so it is
        // cleared.
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = FALSE;
        return state->position;
    case UDM_SETBUDDY: {
        const HWND old = state->buddy;
        Attach(window, *state, reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state->buddy);
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
