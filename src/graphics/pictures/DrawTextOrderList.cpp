/*
 * Collects the text labels of bars, then measures, places and draws them in one pass. Add takes
 * ownership of each order; DrawAll measures the texts with the list's own font, asks Place for one
 * rectangle per label and draws into those. Place compares each bar with its neighbours by index,
 * so orders must be added from left to right. One static list serves its callers, so each row has
 * to be flushed before the next one queues labels.
 */
#include "graphics/pictures/DrawTextOrderList.h"

#include "app/ResolutionManager.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kGap = 2;
}

DrawTextOrderList::DrawTextOrderList()
{
    LOGFONT logFont{};
    // A negative height asks GDI for a character height, without the internal leading that a
    // positive cell height includes.
    logFont.lfHeight = -8;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    font_.CreateFontIndirect(&logFont);
}

DrawTextOrderList::~DrawTextOrderList() = default;

void DrawTextOrderList::Add(DrawTextOrder* order)
{
    orders_.emplace_back(order);
}

// Tries inside the bar, then the gap to its right, then the gap to its left, and falls back to
// inside, where the text is clipped. With bar 100 to 130, text width 40 and the next bar at 180,
// the inside offers 26, but the gap of 50 holds 40 + 4, so the label takes 132 to 172.
std::vector<RECT> DrawTextOrderList::Place(const std::vector<int>& extents, const RECT& area) const
{
    std::vector<RECT> placed;
    int limit = area.left;
    for (size_t i = 0; i < orders_.size() && i < extents.size(); ++i) {
        const RECT bar = orders_[i]->rect;
        const int extent = extents[i];
        RECT r = bar;
        const int next = i + 1 < orders_.size() ? orders_[i + 1]->rect.left : area.right;
        // The room on the left starts at the previous bar's end or past the previous label,
        // whichever is further right; a label placed left of its bar ends before that bar does,
        // hence the maximum.
        limit = i == 0 ? area.left : std::max<int>(limit, orders_[i - 1]->rect.right);
        if (bar.right - bar.left - 2 * kGap >= extent) {
            r.left += kGap;
            r.right -= kGap;
        } else if (next - bar.right >= extent + 2 * kGap) {
            r.left = bar.right + kGap;
            r.right = bar.right + extent + kGap;
        } else if (bar.left - limit >= extent + 2 * kGap) {
            r.right = bar.left - kGap;
            r.left = bar.left - extent - kGap;
        } else {
            r.left += kGap;
            r.right -= kGap;
        }
        limit = r.right + kGap;
        placed.push_back(r);
    }
    return placed;
}

void DrawTextOrderList::DrawAll(CDC& dc, const RECT& area)
{
    if (CurrentResolutionDays() == 1 && !orders_.empty()) {
        const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 0));
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        // The font must be selected before the texts are measured, or the widths would not match
        // what is drawn.
        CFont* oldFont = dc.SelectObject(&font_);
        std::vector<int> extents;
        for (const auto& order : orders_) {
            const std::string text = order->text.Chars();
            extents.push_back(dc.GetTextExtent(text).cx);
        }
        std::vector<RECT> placed = Place(extents, area);
        for (size_t i = 0; i < placed.size(); ++i)
            dc.DrawText(orders_[i]->text.Chars(), -1, &placed[i],
                        DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        dc.SelectObject(oldFont);
        dc.SetBkMode(oldMode);
        dc.SetTextColor(oldText);
    }
    // Also runs when nothing was drawn, so that labels of one row cannot turn up in the next.
    orders_.clear();
}

DrawTextOrderList& GetDrawTextOrderList()
{
    static DrawTextOrderList list;
    return list;
}

void FlushBarLabels(CDC& dc, const RECT& area)
{
    GetDrawTextOrderList().DrawAll(dc, area);
}
