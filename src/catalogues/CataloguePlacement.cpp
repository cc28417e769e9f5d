#include "catalogues/CataloguePlacement.h"

#include "app/FloatingDialogRequest.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/Window.h"
#include "platform/win/WindowPos.h"

void PlaceBesideAnchor(CWnd& window, const FloatingDialogRequest& request)
{
    RECT own{};
    window.GetWindowRect(&own);
    const int width = static_cast<int>(own.right - own.left);
    const int left =
        request.Side() == 1 ? request.Left() - width - request.Gap() : request.Right() + request.Gap();
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, left, request.Top(), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ResizeWithFooter(CWnd& window, int width, int height, int lineId, std::initializer_list<int> buttonIds,
                      int widthChange)
{
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const HWND line = ::GetDlgItem(window.GetSafeHwnd(), lineId);
    RECT rect{};
    ::GetWindowRect(line, &rect);
    window.ScreenToClient(&rect);
    ::SetWindowPos(line, nullptr, 0, 0, static_cast<int>(rect.right - rect.left) + widthChange,
                   static_cast<int>(rect.bottom - rect.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : buttonIds) {
        const HWND button = ::GetDlgItem(window.GetSafeHwnd(), id);
        ::GetWindowRect(button, &rect);
        window.ScreenToClient(&rect);
        ::SetWindowPos(button, nullptr, static_cast<int>(rect.left) + widthChange, static_cast<int>(rect.top),
                       0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
