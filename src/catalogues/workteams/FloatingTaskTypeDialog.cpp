/*
 * Creates, places and shows the work-team catalogue in its constructor and ends with its window.
 * It must be made with new, because PostNcDestroy deletes it.
 */
#include "catalogues/workteams/FloatingTaskTypeDialog.h"

#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

FloatingTaskTypeDialog::FloatingTaskTypeDialog(FloatingDialogServerBase* server) : FloatingDialog(server)
{
    if (!Create(nullptr)) return;
    // Centred on the screen as its template asks, then 200 pixels left and 100 up.
    RECT own{};
    GetWindowRect(&own);
    const int width = static_cast<int>(own.right - own.left);
    const int height = static_cast<int>(own.bottom - own.top);
    // On a screen 1920 wide, a window 800 wide lands at 560 - 200 = 360; a negative result becomes
    // 0 below.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2 - 200;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2 - 100;
    SetWindowPos(nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
}

void FloatingTaskTypeDialog::ActivateDialog(const FloatingDialogRequest&)
{
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void FloatingTaskTypeDialog::PostNcDestroy()
{
    // Must come before the delete, after which no member may be used.
    DetachFromServer();
    delete this;
}
