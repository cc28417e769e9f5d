/*
 * Works out screen positions for dialogs from window rectangles and Qt's list of screens. Centre
 * computes the middle position and then relies on KeepOnScreen to clamp it to the work area. Both
 * leave the window alone when its rectangle can't be read, and their moves keep size, stacking
 * order and activation.
 */
#include "platform/win/dialogs/DialogPlacement.h"

#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace
{
// The middle point decides, so a window across two screens belongs to the one under its middle. A
// middle off every screen falls back to the primary one.
QScreen* ScreenOf(HWND window)
{
    RECT rect{};
    if (window && GetWindowRect(window, &rect)) {
        const QPoint middle((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        if (QScreen* screen = QGuiApplication::screenAt(middle)) return screen;
    }
    return QGuiApplication::primaryScreen();
}

void MoveTo(HWND window, LONG x, LONG y)
{
    SetWindowPos(window, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

RECT DialogPlacement::WorkArea(HWND window)
{
    QScreen* screen = ScreenOf(window);
    if (!screen) return RECT{0, 0, 640, 480};
    return ToRECT(screen->availableGeometry());
}

void DialogPlacement::Centre(HWND window, HWND around)
{
    RECT own{};
    if (!GetWindowRect(window, &own)) return;
    RECT target = WorkArea(around ? around : window);
    if (around && IsWindowVisible(around) && !IsIconic(around)) GetWindowRect(around, &target);
    // Half the space left over goes before the window: a target from 0 to 1000 and a width of 300
    // give x = 350.
    MoveTo(window, (target.left + target.right - (own.right - own.left)) / 2,
           (target.top + target.bottom - (own.bottom - own.top)) / 2);
    KeepOnScreen(window);
}

void DialogPlacement::KeepOnScreen(HWND window)
{
    RECT own{};
    if (!GetWindowRect(window, &own)) return;
    RECT area = WorkArea(window);
    // The caption and borders the layer draws around the window stay on the screen too.
    if (const WindowRecord* record = WindowTable::Instance().Find(window)) {
        const QMargins frame = NonClientFrame::CaptionMargins(*record);
        area = RECT{area.left + frame.left(), area.top + frame.top(), area.right - frame.right(),
                    area.bottom - frame.bottom()};
    }
    const LONG width = own.right - own.left, height = own.bottom - own.top;
    // The left edge is applied last and wins when the window is too wide: in an area from 0 to
    // 800, a width of 1000 gives min(50, -200) = -200, then max(0, -200) = 0.
    const LONG x = std::max(area.left, std::min(own.left, area.right - width));
    const LONG y = std::max(area.top, std::min(own.top, area.bottom - height));
    if (x != own.left || y != own.top) MoveTo(window, x, y);
}
