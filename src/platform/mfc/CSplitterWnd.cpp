/*
 * Lays out a fixed grid of child windows and lets the user resize rows and columns by dragging the
 * gaps between them. CreateStatic sets the grid's dimensions and must come first; CreateView then
 * fills the cells, and each pane is found again by a child id computed from its row and column.
 * Sizes set in code or by dragging are stored as ideals, which RecalcLayout turns into current
 * sizes before it moves the panes. Hit testing reads those current sizes, so it matches the last
 * layout.
 */
#include "platform/mfc/CSplitterWnd.h"

#include "platform/mfc/CCreateContext.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The coordinates are signed: during a captured drag the pointer can be left of or above the
// window, which gives negative values.
POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}
} // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (!parent || rows < 1 || columns < 1 || m_hWnd) return FALSE;
    // The grid is filled before the window is created, so a size message that arrives during
    // creation already finds its rows and columns.
    rows_.assign(static_cast<size_t>(rows), Info{});
    columns_.assign(static_cast<size_t>(columns), Info{});
    RECT rect{0, 0, 0, 0};
    parent->GetClientRect(&rect);
    return CreateEx(0, nullptr, nullptr, style | WS_CHILD, rect, parent, id);
}

int CSplitterWnd::IdFromRowCol(int row, int column) const
{
    // Each row reserves 16 ids, so row 1, column 2 is the first pane id plus 18. Ids stay distinct
    // for grids of up to 16 columns.
    return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + column;
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context)
{
    // Before CreateStatic both counts are 0, so every cell is refused here.
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount() || !viewClass)
        return FALSE;
    if (GetPane(row, column)) return FALSE;
    CObject* object = viewClass->CreateObject();
    // One test covers two failures: a class with no factory gives a null object, and an object
    // that is not a window gives a null cast. Deleting null does nothing.
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return FALSE;
    }
    // The sizes belong to the whole row and column, so a later view in the same row or column
    // replaces them. They show at the next RecalcLayout, which is not called here.
    rows_[static_cast<size_t>(row)].ideal = static_cast<int>(initialSize.cy);
    columns_[static_cast<size_t>(column)].ideal = static_cast<int>(initialSize.cx);
    const RECT rect{0, 0, initialSize.cx, initialSize.cy};
    // A view that fails has deleted itself.
    return view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this,
                          static_cast<UINT>(IdFromRowCol(row, column)), context);
}

// Stores the wishes only; the panes move at the next RecalcLayout.
void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= GetRowCount()) return;
    rows_[static_cast<size_t>(row)].ideal = ideal;
    rows_[static_cast<size_t>(row)].minimum = minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= GetColumnCount()) return;
    columns_[static_cast<size_t>(column)].ideal = ideal;
    columns_[static_cast<size_t>(column)].minimum = minimum;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    // Clearing both results first means an index out of range reports 0 and 0.
    current = minimum = 0;
    if (row < 0 || row >= GetRowCount()) return;
    current = rows_[static_cast<size_t>(row)].current;
    minimum = rows_[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    current = minimum = 0;
    if (column < 0 || column >= GetColumnCount()) return;
    current = columns_[static_cast<size_t>(column)].current;
    minimum = columns_[static_cast<size_t>(column)].minimum;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, column));
    return pane ? FromHandle(pane) : nullptr;
}

// Hands out the space from first to last. With a total of 300, a bar of 7 and a first ideal of
// 100, the first gets 100 and the last gets 300 - 100 - 7 = 193.
void CSplitterWnd::Layout(std::vector<Info>& infos, int total, int bar)
{
    int left = total;
    for (size_t i = 0; i < infos.size(); ++i) {
        Info& info = infos[i];
        const bool last = i + 1 == infos.size();
        int size = last ? left : std::min(std::max(0, info.ideal), std::max(0, left));
        // An entry below its minimum collapses to 0 instead of growing to it, and its space passes
        // to the entries after it. Its bar is still deducted, so the user can drag it open again.
        if (size < info.minimum) size = 0;
        info.current = size;
        left -= size;
        if (!last) left -= bar;
    }
    // The minimum test has already turned a negative remainder into 0, unless the minimum is
    // itself below that remainder; this covers that case.
    if (!infos.empty() && infos.back().current < 0) infos.back().current = 0;
}

void CSplitterWnd::RecalcLayout()
{
    RECT client;
    GetClientRect(&client);
    Layout(rows_, static_cast<int>(client.bottom - client.top), m_cySplitter);
    Layout(columns_, static_cast<int>(client.right - client.left), m_cxSplitter);
    int y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int height = rows_[static_cast<size_t>(row)].current;
        int x = 0;
        for (int column = 0; column < GetColumnCount(); ++column) {
            const int width = columns_[static_cast<size_t>(column)].current;
            // A cell without a view is skipped, but x still advances, so the other panes keep
            // their places.
            if (CWnd* pane = GetPane(row, column)) {
                pane->MoveWindow(x, y, width, height, TRUE);
                pane->ShowWindow(width > 0 && height > 0 ? SW_SHOW : SW_HIDE);
            }
            x += width + m_cxSplitter;
        }
        y += height + m_cySplitter;
    }
    // The bars may have moved, and they are painted by this window, not by the panes.
    Invalidate();
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    // The panes cover their parts: what shows are the bars.
    RECT client;
    GetClientRect(&client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(m_hWnd, &paint);
}

// Walks the rows as RecalcLayout placed them. With a first row of 100 and a bar of 7, y from 100
// to 106 answers 0 and 107 is already in the next row. The last row has no bar below it.
int CSplitterWnd::RowBarAt(POINT point) const
{
    int y = 0;
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        y += rows_[static_cast<size_t>(row)].current;
        if (point.y >= y && point.y < y + m_cySplitter) return row;
        y += m_cySplitter;
    }
    return -1;
}

int CSplitterWnd::ColumnBarAt(POINT point) const
{
    int x = 0;
    for (int column = 0; column + 1 < GetColumnCount(); ++column) {
        x += columns_[static_cast<size_t>(column)].current;
        if (point.x >= x && point.x < x + m_cxSplitter) return column;
        x += m_cxSplitter;
    }
    return -1;
}

LRESULT CSplitterWnd::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const POINT point = PointOf(lParam);
    draggingRow_ = RowBarAt(point);
    // Where two bars cross, the row bar wins, so one drag changes one direction.
    draggingColumn_ = draggingRow_ < 0 ? ColumnBarAt(point) : -1;
    if (draggingRow_ < 0 && draggingColumn_ < 0) return 0;
    dragStart_ = point;
    // The size at the start is kept so that each move is measured from the press and not from the
    // previous move.
    dragStartSize_ = draggingRow_ >= 0 ? rows_[static_cast<size_t>(draggingRow_)].current
                                       : columns_[static_cast<size_t>(draggingColumn_)].current;
    SetCapture();
    return 0;
}

LRESULT CSplitterWnd::OnMouseMove(WPARAM, LPARAM lParam)
{
    if (GetCapture() != m_hWnd) return 0;
    const POINT point = PointOf(lParam);
    // A row of 100 pressed at y 103 and moved to y 123 gets an ideal of 120. Only the lower limit
    // of 0 is applied here; Layout deals with the minimum and the available space.
    if (draggingRow_ >= 0)
        rows_[static_cast<size_t>(draggingRow_)].ideal =
            std::max(0, dragStartSize_ + static_cast<int>(point.y - dragStart_.y));
    else if (draggingColumn_ >= 0)
        columns_[static_cast<size_t>(draggingColumn_)].ideal =
            std::max(0, dragStartSize_ + static_cast<int>(point.x - dragStart_.x));
    else
        return 0;
    RecalcLayout();
    return 0;
}

LRESULT CSplitterWnd::OnLButtonUp(WPARAM, LPARAM)
{
    draggingRow_ = draggingColumn_ = -1;
    if (GetCapture() == m_hWnd) ReleaseCapture();
    return 0;
}

LRESULT CSplitterWnd::OnSetCursor(WPARAM wParam, LPARAM lParam)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    // A child's cursor message can be passed up to its parent with the child's handle in wParam,
    // so the bars are tested only when the pointer is over the splitter itself.
    if (reinterpret_cast<HWND>(wParam) == m_hWnd) {
        if (RowBarAt(point) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZENS));
            // TRUE ends the processing of the message, so the cursor just set stays.
            return TRUE;
        }
        if (ColumnBarAt(point) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
    }
    (void)lParam;
    return Default();
}
