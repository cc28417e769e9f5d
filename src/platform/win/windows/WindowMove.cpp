/*
 * Moves a window in a message loop of its own, which ends when the left button is up, the capture
 * goes elsewhere, Escape is pressed or the program quits.
 */
#include "platform/win/windows/WindowMove.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

namespace
{
bool IsInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

void PlaceAt(HWND window, LONG x, LONG y)
{
    SetWindowPos(window, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

LRESULT MoveWindowWithMouse(HWND window)
{
    RECT start{};
    POINT anchor{};
    if (!GetWindowRect(window, &start) || !GetCursorPos(&anchor)) return 0;
    SetCapture(window);
    bool cancelled = false;
    MSG msg{};
    while ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) && GetCapture() == window) {
        // GetMessage took WM_QUIT out of the queue; posting it again lets the outer loop end too.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            cancelled = true;
            break;
        }
        // Painting, timers and posted messages go on; input belongs to the move.
        if (!IsInput(msg.message)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        // A dispatched message may have destroyed the window.
        if (!IsWindow(window)) return 0;
        POINT cursor{};
        GetCursorPos(&cursor);
        // Counts from the start, so no errors add up: left 200, pressed at x 250 and now at 300,
        // gives 250.
        PlaceAt(window, start.left + cursor.x - anchor.x, start.top + cursor.y - anchor.y);
    }
    // Read before ReleaseCapture, after which the capture would look lost in every case.
    const bool lost = GetCapture() != window;
    if (!lost) ReleaseCapture();
    if (cancelled || lost) PlaceAt(window, start.left, start.top);
    return 0;
}
