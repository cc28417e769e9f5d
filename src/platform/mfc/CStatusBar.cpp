/*
 * Keeps a list of text panes, places them side by side and paints them. SetIndicators builds the
 * list from string ids, and GetItemRect is the one place that turns widths and styles into
 * positions, used for both painting and invalidating. Update handlers reach the panes through a
 * small command object that translates enable, check and text into pane styles and text. The
 * window's own text is redirected to the first separator pane, so setting the caption changes that
 * pane.
 */
#include "platform/mfc/CStatusBar.h"

#include "platform/mfc/BarSlotInfo.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/StringTable.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

// clang-format off
BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Space between neighbouring panes; the margin below is added on both sides of a fixed pane's
// text.
constexpr int paneGap = 2;
constexpr int textMargin = 4;

// The pane state a status-bar pane's update handler sets.
class CStatusCmdUI : public CCmdUI
{
public:
    explicit CStatusCmdUI(CStatusBar& bar) : bar_(bar) {}
    void Enable(BOOL on) override
    {
        // Records that a handler has set the enabled state itself.
        m_bEnableChanged = TRUE;
        const int index = static_cast<int>(m_nIndex);
        const UINT style = bar_.GetPaneStyle(index);
        bar_.SetPaneStyle(index, on ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
    }
    void SetCheck(int check) override
    {
        const int index = static_cast<int>(m_nIndex);
        const UINT style = bar_.GetPaneStyle(index);
        // A checked pane is shown by a raised border instead of a sunken one.
        bar_.SetPaneStyle(index, check ? style | SBPS_POPOUT : style & ~SBPS_POPOUT);
    }
    void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
    void SetText(LPCSTR text) override { bar_.SetPaneText(static_cast<int>(m_nIndex), text); }

private:
    CStatusBar& bar_;
};
} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateBar(parent, style, id);
}

int CStatusBar::TextWidth(const std::string& text) const
{
    // The text is measured in the bar's own device context, so SetIndicators belongs after Create.
    HDC dc = GetDC();
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ReleaseDC(dc);
    return static_cast<int>(size.cx);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    panes_.clear();
    // A null id array just empties the bar.
    for (int i = 0; ids && i < count; ++i) {
        Pane pane{ids[i], SBPS_NORMAL, 0, {}};
        if (ids[i] == ID_SEPARATOR) {
            pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
        } else {
            pane.text = LoadStringText(ids[i]);
            // An id without a string ends the call with FALSE, and the panes built before it stay.
            // Id 0 may have no text.
            if (pane.text.empty() && ids[i] != 0) return FALSE;
            // The indicator's string sizes its pane.
            pane.width = TextWidth(pane.text);
        }
        panes_.push_back(pane);
    }
    Invalidate();
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? panes_[static_cast<size_t>(index)].id : 0;
}

// Answers the first match, so among several separator panes the first one serves as the message
// pane.
int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (panes_[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

// Needs two passes, because the stretching width is known only after the fixed panes are summed.
// With a client width of 400, no side borders, one stretching pane and then one of width 50, the
// fixed part is 58 and the gap 2. The first pane therefore spans 0 to 340 and the second 342 to
// 400.
void CStatusBar::GetItemRect(int index, RECT* rect) const
{
    if (!rect) return;
    *rect = RECT{0, 0, 0, 0};
    if (index < 0 || index >= GetCount()) return;
    RECT client;
    GetClientRect(&client);
    const LONG top = client.top + m_cyTopBorder;
    const LONG bottom = client.bottom - m_cyBottomBorder;
    // Fixed panes sit at the right; the stretching pane takes what is left.
    LONG fixed = 0;
    int stretching = 0;
    for (const Pane& pane : panes_) {
        if (pane.style & SBPS_STRETCH)
            ++stretching;
        else
            fixed += pane.width + 2 * textMargin;
    }
    const LONG available = client.right - m_cxLeftBorder - m_cxRightBorder - fixed -
                           paneGap * static_cast<LONG>(std::max(0, GetCount() - 1));
    // Several stretching panes share the space equally, and in a bar too narrow for its fixed
    // panes they shrink to 0, not below.
    const LONG stretchWidth = stretching ? std::max<LONG>(0, available / stretching) : 0;
    LONG left = client.left + m_cxLeftBorder;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = panes_[static_cast<size_t>(i)];
        const LONG width = (pane.style & SBPS_STRETCH) ? stretchWidth : pane.width + 2 * textMargin;
        if (i == index) {
            *rect = RECT{left, top, left + width, bottom};
            return;
        }
        left += width + paneGap;
    }
}

std::string CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? panes_[static_cast<size_t>(index)].text : std::string();
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount()) return FALSE;
    Pane& pane = panes_[static_cast<size_t>(index)];
    const std::string value = text ? text : "";
    // Unchanged text causes no repaint, so handlers may set it on each update pass without
    // flicker.
    if (pane.text == value) return TRUE;
    pane.text = value;
    // New text does not change the pane's width, so no other pane moves and this rectangle is
    // enough.
    InvalidatePane(index);
    if (update) UpdateWindow();
    return TRUE;
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    ReadBarSlotInfo(panes_, index, id, style, width, &Pane::width);
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount()) return;
    Pane& pane = panes_[static_cast<size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    // A new width or style can shift the other panes, so the whole bar is repainted.
    Invalidate();
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? panes_[static_cast<size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    // Update passes set styles repeatedly; stopping on an equal style keeps an idle bar from
    // repainting.
    if (index < 0 || index >= GetCount() || panes_[static_cast<size_t>(index)].style == style) return;
    panes_[static_cast<size_t>(index)].style = style;
    Invalidate();
}

void CStatusBar::InvalidatePane(int index)
{
    RECT rect;
    GetItemRect(index, &rect);
    InvalidateRect(&rect, TRUE);
}

SIZE CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    HDC dc = GetDC();
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(dc);
    // Only the height is worked out: a text height of 16 with borders of 1 and 1 gives 24.
    return SIZE{0, metrics.tmHeight + 6 + m_cyTopBorder + m_cyBottomBorder};
}

void CStatusBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    CStatusCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        // The index must be set before DoUpdate, because the overrides in CStatusCmdUI use it to
        // find their pane.
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = panes_[static_cast<size_t>(i)].id;
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CStatusBar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(&client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = panes_[static_cast<size_t>(i)];
        RECT rect;
        GetItemRect(i, &rect);
        if (!(pane.style & SBPS_NOBORDERS)) {
            RECT edge = rect;
            DrawEdge(dc, &edge, (pane.style & SBPS_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        }
        // A disabled pane keeps its border and loses its text, so disabling an indicator blanks it
        // without moving its neighbours.
        if (pane.style & SBPS_DISABLED) continue;
        RECT text{rect.left + textMargin, rect.top, rect.right - textMargin, rect.bottom};
        DrawText(dc, pane.text.c_str(), static_cast<int>(pane.text.size()), &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    EndPaint(m_hWnd, &paint);
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0) return Default();
    // FALSE leaves the repaint to the next paint message instead of forcing it now.
    SetPaneText(index, reinterpret_cast<LPCSTR>(lParam), FALSE);
    return TRUE;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0) return Default();
    const std::string text = GetPaneText(index);
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0) return 0;
    // wParam counts the terminator too: with room for 5, "Ready!" is cut to "Read" plus the null,
    // and 4 is returned.
    const size_t n = std::min(text.size(), static_cast<size_t>(wParam) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    const int index = CommandToIndex(ID_SEPARATOR);
    // The length excludes the terminator, so a caller needs a buffer one larger to get the whole
    // text.
    return index < 0 ? Default() : static_cast<LRESULT>(GetPaneText(index).size());
}
