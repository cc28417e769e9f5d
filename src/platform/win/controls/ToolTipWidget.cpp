/*
 * Shows one tip at a time for a list of tools and decides when it comes and goes. Relay turns
 * mouse messages into a current tool and starts the initial timer; its timeout calls ShowTool,
 * which fetches the text, places the tip and starts the timer that ends it. Tracking tips bypass
 * both timers and stay until Track switches them off. Current and tracked tools are indices into
 * tools, with -1 for none.
 */
#include "platform/win/controls/ToolTipWidget.h"

#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>

#include <cstring>

namespace
{
bool Contains(const RECT& rect, QPoint point)
{
    // The right and bottom edges lie outside: a rectangle from 0 to 10 contains 9 but not 10.
    return point.x() >= rect.left && point.x() < rect.right && point.y() >= rect.top &&
           point.y() < rect.bottom;
}
} // namespace

ToolTipWidget::ToolTipWidget(HWND window)
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), window_(window)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Keeps a tool text that looks like markup from being interpreted as rich text.
    setTextFormat(Qt::PlainText);
    setMargin(2);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    initial_.setSingleShot(true);
    autoPop_.setSingleShot(true);
    connect(&initial_, &QTimer::timeout, this, [this] {
        // The control may have been deactivated or the tool dropped since the timer started.
        if (active && current_ >= 0) ShowTool(current_);
    });
    connect(&autoPop_, &QTimer::timeout, this, [this] { Pop(true); });
}

int ToolTipWidget::Find(const TOOLINFO& info) const
{
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].window == info.hwnd && tools[i].id == info.uId) return static_cast<int>(i);
    return -1;
}

// The first match in the order of adding wins. Tracking tools are passed over, since the mouse
// does not bring them up.
int ToolTipWidget::HitTest(HWND window, QPoint client) const
{
    for (size_t i = 0; i < tools.size(); ++i) {
        const Tool& tool = tools[i];
        if (tool.flags & TTF_TRACK) continue;
        if (tool.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(tool.id) == window) return static_cast<int>(i);
        } else if (tool.window == window && Contains(tool.rect, client)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ToolTipWidget::Relay(const MSG& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE: {
        const int tool = HitTest(msg.hwnd, QPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
        // Moves within one tool change nothing. So a tip ended by a click or by its timer, which
        // keep current_, does not return until the mouse has left the tool.
        if (tool == current_) return;
        // Read before Pop hides the tip: moving on from a visible tip uses the shorter reshow
        // delay by default settings' proportion, while a first tip waits for initialDelay.
        const bool wasShown = isVisible();
        Pop(false);
        current_ = tool;
        if (tool >= 0 && active) initial_.start(wasShown ? reshowDelay : initialDelay);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        Pop(true);
        return;
    default:
        return;
    }
}

void ToolTipWidget::Pop(bool keepTool)
{
    initial_.stop();
    autoPop_.stop();
    // Taken before hide, so that TTN_POP is sent only for a tip that was really on screen.
    const int shown = isVisible() ? current_ : -1;
    hide();
    if (shown >= 0) Notify(TTN_POP, shown);
    if (!keepTool) current_ = -1;
}

void ToolTipWidget::Dismiss(bool outside)
{
    // Tracking tips stay, as the program itself switches them on and off.
    if (tracking_ >= 0 || current_ < 0 || current_ >= static_cast<int>(tools.size())) return;
    if (outside) {
        const WindowRecord* tool = WindowTable::Instance().Find(tools[static_cast<size_t>(current_)].window);
        const QWidget* top = tool && tool->widget ? tool->widget->window() : nullptr;
        // A tip whose tool lies in the active window is kept; if the tool's window has no widget,
        // the tip goes.
        if (top && top == QApplication::activeWindow()) return;
    }
    Pop(true);
}

std::string ToolTipWidget::Text(int tool)
{
    if (tool < 0 || tool >= static_cast<int>(tools.size())) return {};
    if (!tools[static_cast<size_t>(tool)].callback) return tools[static_cast<size_t>(tool)].text;
    // A copy, because the window that is asked may change tools while it handles the message.
    const Tool asked = tools[static_cast<size_t>(tool)];
    NMTTDISPINFO info{};
    info.hdr = NMHDR{window_, asked.id, TTN_GETDISPINFO};
    info.uFlags = asked.flags;
    info.lParam = asked.data;
    info.lpszText = info.szText;
    SendMessage(asked.window, WM_NOTIFY, asked.id, reinterpret_cast<LPARAM>(&info));
    if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACK) return {};
    // A receiver may fill all 80 bytes without a terminator, so the length is limited to the
    // buffer.
    if (info.lpszText == info.szText)
        return std::string(info.szText, strnlen(info.szText, sizeof info.szText));
    return info.lpszText;
}

void ToolTipWidget::ShowTool(int tool)
{
    const std::string text = Text(tool);
    if (!WindowTable::Instance().Find(window_) || text.empty()) return;
    setText(ToQString(text.c_str()));
    adjustSize();
    QPoint at = trackAt_;
    // A tracking tip appears where TrackAt last put it; any other is placed 20 pixels below the
    // cursor.
    if (tool != tracking_) {
        POINT cursor{};
        GetCursorPos(&cursor);
        // Below the cursor, as the pointer's hot spot is at its top.
        at = QPoint(static_cast<int>(cursor.x), static_cast<int>(cursor.y) + 20);
    }
    move(at);
    show();
    raise();
    Notify(TTN_SHOW, tool);
    // A tracking tip gets no time limit.
    if (tool != tracking_) autoPop_.start(autoPopDelay);
}

void ToolTipWidget::Track(bool on, int tool)
{
    if (!on) {
        if (tracking_ >= 0) Pop(false);
        tracking_ = -1;
        return;
    }
    if (tool < 0) return;
    tracking_ = tool;
    current_ = tool;
    ShowTool(tool);
}

void ToolTipWidget::TrackAt(QPoint screen)
{
    // Remembered even while nothing is shown, so a position sent before activation is used by the
    // next ShowTool.
    trackAt_ = screen;
    if (tracking_ >= 0 && isVisible()) move(screen);
}

void ToolTipWidget::Arm()
{
    POINT cursor{};
    if (!active || !GetCursorPos(&cursor)) return;
    const HWND under = WindowFromPoint(cursor);
    if (!under) return;
    POINT client = cursor;
    // HitTest compares with tool rectangles in client coordinates, while the cursor position is on
    // the screen.
    ScreenToClient(under, &client);
    const int tool = HitTest(under, QPoint(static_cast<int>(client.x), static_cast<int>(client.y)));
    if (tool < 0) return;
    current_ = tool;
    initial_.start(initialDelay);
}

void ToolTipWidget::Notify(UINT code, int tool)
{
    // Callers may pass an index that no longer fits the list; such a notification is dropped.
    if (tool < 0 || tool >= static_cast<int>(tools.size())) return;
    const Tool& target = tools[static_cast<size_t>(tool)];
    NMHDR header{window_, target.id, code};
    SendMessage(target.window, WM_NOTIFY, target.id, reinterpret_cast<LPARAM>(&header));
}
