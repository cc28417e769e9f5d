#pragma once

#include "platform/win/messages/Input.h"

#include <QPoint>
#include <QRect>

#include <optional>

// The mouse and keyboard state as far as the processed input tells: capture, focus, cursor position and
// shape, the cursor clip, and the window that had the last mouse message.
class InputState {
public:
    static InputState& Instance();

    QPoint Clamp(QPoint screenPoint) const;
    // Some window systems (Wayland) do not let a program move the pointer: the position is then only
    // reported.
    static bool PointerMayMove();
    // The virtual key of a logical button (0 left, 1 right, 2 middle) as a physical button.
    int ButtonKey(int logicalButton) const;
    // Shows the current cursor shape over the window that has the mouse; while a window holds the
    // capture, wherever the pointer goes, as the window system shows the cursor of the window that
    // grabbed the pointer.
    void ApplyCursor();
    // Ends every mouse mode, as when the program loses the input: WM_CANCELMODE to the capture window.
    void CancelModes();

    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND mouseWindow = nullptr;
    std::optional<QRect> clip;
    QPoint cursor;
    bool cursorKnown = false;
    HCURSOR shape = nullptr;
    bool swapped = false;
    MessageBeepHook beepHook = nullptr;

private:
    InputState() = default;
    bool overriding_ = false;
};
