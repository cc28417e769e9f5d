#include "platform/win/ScrollBar.h"

#include "platform/win/ScrollBarWidget.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WindowTable.h"

#include <algorithm>

namespace {
SCROLLINFO* OwnBar(HWND window, int bar)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &record->bars[bar];
}

ScrollBarWidget* Control(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record ? qobject_cast<ScrollBarWidget*>(record->widget.data()) : nullptr;
}
} // namespace

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL)
{
    if (!info) return 0;
    if (bar == SB_CTL) {
        ScrollBarWidget* control = Control(window);
        if (!control) return 0;
        control->SetInfo(*info);
        return control->Info().nPos;
    }
    SCROLLINFO* own = OwnBar(window, bar);
    if (!own) return 0;
    if (info->fMask & SIF_RANGE) {
        own->nMin = info->nMin;
        own->nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) own->nPage = info->nPage;
    if (info->fMask & SIF_POS) own->nPos = std::clamp(info->nPos, own->nMin, std::max(own->nMin, own->nMax));
    return own->nPos;
}

BOOL GetScrollInfo(HWND window, int bar, SCROLLINFO* info)
{
    if (!info) return FALSE;
    SCROLLINFO current{};
    if (bar == SB_CTL) {
        ScrollBarWidget* control = Control(window);
        if (!control) return FALSE;
        current = control->Info();
    } else {
        SCROLLINFO* own = OwnBar(window, bar);
        if (!own) return FALSE;
        current = *own;
    }
    if (info->fMask & SIF_RANGE) {
        info->nMin = current.nMin;
        info->nMax = current.nMax;
    }
    if (info->fMask & SIF_PAGE) info->nPage = current.nPage;
    if (info->fMask & SIF_POS) info->nPos = current.nPos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = current.nTrackPos;
    return TRUE;
}

BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    return SetScrollInfo(window, bar, &info, redraw) >= 0 && (bar == SB_CTL ? Control(window) != nullptr : OwnBar(window, bar) != nullptr);
}

int SetScrollPos(HWND window, int bar, int pos, BOOL redraw)
{
    const int previous = GetScrollPos(window, bar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}
