/*
 * Holds the shared pointer and keyboard state and applies it to Qt. Positions are bounded by the
 * clip, logical buttons become physical keys, and the visible cursor follows the capture.
 * CancelModes clears the capture before it calls ApplyCursor, which drops the override cursor only
 * once no capture is left.
 */
#include "platform/win/messages/InputState.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ResourceTable.h"
#include "platform/win/windows/WindowTable.h"

#include <QGuiApplication>

#include <algorithm>

InputState& InputState::Instance()
{
    static InputState state;
    return state;
}

QPoint InputState::Clamp(QPoint p) const
{
    if (!clip) return p;
    // An empty QRect has its right edge left of its left one, and std::clamp needs ordered bounds.
    // With left 10 and right 9 the upper bound becomes 10, so x is 10.
    return QPoint(std::clamp(p.x(), clip->left(), std::max(clip->left(), clip->right())),
                  std::clamp(p.y(), clip->top(), std::max(clip->top(), clip->bottom())));
}

bool InputState::PointerMayMove()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           !QGuiApplication::platformName().startsWith("wayland");
}

int InputState::ButtonKey(int logicalButton) const
{
    if (logicalButton == 2) return VK_MBUTTON;
    // With swapped set, logical button 0 gives VK_RBUTTON and 1 gives VK_LBUTTON.
    const bool left = (logicalButton == 0) != swapped;
    return left ? VK_LBUTTON : VK_RBUTTON;
}

void InputState::ApplyCursor()
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (capture && gui) {
        const QCursor cursor = ResourceTable::ToQCursor(shape);
        // Qt stacks override cursors; changing the top one keeps a single restore enough.
        if (overriding_) {
            QGuiApplication::changeOverrideCursor(cursor);
        } else {
            QGuiApplication::setOverrideCursor(cursor);
            overriding_ = true;
        }
        return;
    }
    if (overriding_) {
        overriding_ = false;
        if (gui) QGuiApplication::restoreOverrideCursor();
    }
    HWND target = capture ? capture : mouseWindow;
    WindowRecord* record = WindowTable::Instance().Find(target);
    if (!record || !record->widget) return;
    record->widget->setCursor(ResourceTable::ToQCursor(shape));
}

void InputState::CancelModes()
{
    if (HWND window = capture) {
        SendMessage(window, WM_CANCELMODE, 0, 0);
        // The handler may already have released or moved the capture.
        if (capture == window) {
            capture = nullptr;
            ApplyCursor();
            SendMessage(window, WM_CAPTURECHANGED, 0, 0);
        }
    }
    if (mouseWindow) SendMessage(mouseWindow, WM_CANCELMODE, 0, 0);
    clip.reset();
}
