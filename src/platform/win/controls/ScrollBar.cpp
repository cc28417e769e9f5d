/*
 * Keeps scroll range, page and position for two kinds of bar. With SB_CTL the values live in the
 * scroll bar's widget; a window's own bars keep theirs in the window record, and the frame code
 * shows them. Setting a range or page on an own bar can also flip its style bit, which makes the
 * bar appear or vanish. The position functions are thin wrappers that fill a SCROLLINFO with a
 * one-field mask.
 */
#include "platform/win/controls/ScrollBar.h"

#include "platform/win/controls/ScrollBarWidget.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <algorithm>

namespace {
// The bar number doubles as the index into the record's bars, so anything but SB_HORZ and SB_VERT
// is refused first.
SCROLLINFO* OwnBar(HWND window, int bar)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &record->bars[bar];
}

// Null if the window is unknown or its widget is of another kind.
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
        // The widget clamps the position, so the answer may differ from the one asked for.
        return control->Info().nPos;
    }
    SCROLLINFO* own = OwnBar(window, bar);
    if (!own) return 0;
    // Fields not named in the mask keep their stored values.
    if (info->fMask & SIF_RANGE) {
        own->nMin = info->nMin;
        own->nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) own->nPage = info->nPage;
    if (info->fMask & SIF_POS) own->nPos = info->nPos;
    // The last position leaves one full page in view: 0 to 99 with a page of 10 ends at 90, while
    // a page of 0 or 1 ends at 99. A page larger than the range gives nMin, which also keeps the
    // bounds of the clamp in order.
    const int lastPosition = std::max(own->nMin, own->nMax - std::max(0, static_cast<int>(own->nPage) - 1));
    // This runs whatever the mask says, since a smaller range or larger page can push the old
    // position out.
    own->nPos = std::clamp(own->nPos, own->nMin, lastPosition);
    const int position = own->nPos;
    WindowRecord* record = WindowTable::Instance().Find(window);
    const DWORD style = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    // Remembered to tell below whether the bar appeared or vanished; just then the frame is
    // refreshed, otherwise only the bar's values are.
    const DWORD before = record->style & style;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A bar with nothing to scroll goes away and gives its space to the client area, unless asked
        // to stay (then disabled).
        if (!NonClientFrame::NothingToScroll(*own) || (info->fMask & SIF_DISABLENOSCROLL))
            record->style |= style;
        else
            record->style &= ~style;
    }
    if ((record->style & style) != before)
        NonClientFrame::Refresh(window);
    else
        NonClientFrame::ShowBarInfo(*record, bar);
    return position;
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
        // The position of a thumb being dragged is known to the shown widget, not to the stored
        // values, so it is taken from there.
        if (WindowRecord* record = WindowTable::Instance().Find(window))
            if (ScrollBarWidget* shown = NonClientFrame::Bar(*record, bar))
                current.nTrackPos = shown->Info().nTrackPos;
    }
    // Only the fields named in the caller's mask are written.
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
    // Read before the change, since the answer is the earlier position.
    const int previous = GetScrollPos(window, bar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    // A missing bar answers 0, the same as a bar standing at 0.
    return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    const DWORD style = bar == SB_HORZ   ? WS_HSCROLL
                        : bar == SB_VERT ? WS_VSCROLL
                        : bar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL
                                         : 0;
    // An unknown bar number has no style bit and changes nothing.
    if (!style) return FALSE;
    // The bit set here is not final: a later SetScrollInfo with a range or page decides it again.
    if (show)
        record->style |= style;
    else
        record->style &= ~style;
    NonClientFrame::Refresh(window);
    return TRUE;
}
