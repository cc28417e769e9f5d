/*
 * Switches a window between two widths measured once from its laid-out state. Measure has to run
 * before the first Fold, since the sizes are 0 until then. Fold and Unfold flip the flag and pass
 * Resize the new width with the signed difference, which it applies to the footer line's width and
 * the buttons' left edges.
 */
#include "catalogues/CatalogueEditorFold.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>

CatalogueEditorFold::CatalogueEditorFold(int footerLineId, std::initializer_list<int> footerButtonIds)
    : footerLineId_(footerLineId), footerButtonIds_(footerButtonIds)
{
}

void CatalogueEditorFold::Measure(CWnd& window, int editorLineId)
{
    RECT rect{};
    window.GetWindowRect(&rect);
    fullWidth_ = static_cast<int>(rect.right - rect.left);
    height_ = static_cast<int>(rect.bottom - rect.top);
    RECT line{};
    ::GetWindowRect(::GetDlgItem(window.GetSafeHwnd(), editorLineId), &line);
    // Both edges are screen coordinates, so the folded window ends where the line begins: a window
    // from 100 to 900 with its line at 500 is 800 wide unfolded and 400 folded.
    foldedWidth_ = static_cast<int>(line.left - rect.left);
}

bool CatalogueEditorFold::Unfold(CWnd& window)
{
    // Resize shifts the footer by a difference, so a repeated call would move it twice; the flag
    // prevents that.
    if (expanded_) return false;
    expanded_ = 1;
    Resize(window, fullWidth_, fullWidth_ - foldedWidth_);
    return true;
}

bool CatalogueEditorFold::Fold(CWnd& window)
{
    if (!expanded_) return false;
    expanded_ = 0;
    // The change is negative here: with widths 800 and 400 it is -400, and Unfold later adds the
    // same 400 back.
    Resize(window, foldedWidth_, foldedWidth_ - fullWidth_);
    return true;
}

void CatalogueEditorFold::Resize(CWnd& window, int width, int widthChange) const
{
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, 0, 0, width, height_,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const HWND line = ::GetDlgItem(window.GetSafeHwnd(), footerLineId_);
    RECT rect{};
    ::GetWindowRect(line, &rect);
    window.ScreenToClient(&rect);
    ::SetWindowPos(line, nullptr, 0, 0, static_cast<int>(rect.right - rect.left) + widthChange,
                   static_cast<int>(rect.bottom - rect.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : footerButtonIds_) {
        const HWND button = ::GetDlgItem(window.GetSafeHwnd(), id);
        ::GetWindowRect(button, &rect);
        // GetWindowRect gives screen coordinates, but SetWindowPos places a child relative to its
        // parent's client area.
        window.ScreenToClient(&rect);
        ::SetWindowPos(button, nullptr, static_cast<int>(rect.left) + widthChange, static_cast<int>(rect.top),
                       0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
