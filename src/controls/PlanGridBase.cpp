/*
 * Answers the messages of one grid window and takes part in add-item drags as both source and
 * target. WindowProc offers a message first to Operation, then to the painter and the mouse
 * helper, and handles what is left itself. Changes go into the shared layout; Relayout then
 * recomputes it and moves the scroll bars, and invalidated areas are painted later. A drag runs
 * through BeginDrag, Track and EndDrag on the source, while the target under it adds a provisional
 * row in Enter and removes it in Leave, or keeps or deletes it in Drop.
 */
#include "controls/PlanGridBase.h"

#include "controls/AddItemTargetRegistry.h"
#include "controls/LinkedGridRegistry.h"
#include "controls/PlanGridItemFunctor.h"
#include "controls/PlanGridMessages.h"
#include "controls/PlanGridMouse.h"
#include "controls/PlanGridPainter.h"
#include "controls/PlanGridRowMove.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ScrollBar.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <utility>

namespace
{
// Walks depth first, a row before its children. The root's own data is not passed to the functor.
// The stop flag is shared by all levels, so one nonzero answer ends the whole walk and not just
// the current branch.
void EnumRows(const PlanGridRow& row, PlanGridItemFunctor& functor, bool* stopped)
{
    for (const PlanGridRow* child : row.children) {
        if (*stopped) return;
        if (functor(child->data)) {
            *stopped = true;
            return;
        }
        EnumRows(*child, functor, stopped);
    }
}

void SetBar(HWND bar, int maxPos, int page, int pos)
{
    // The maximum is inclusive, so callers pass the count less one. With 10 columns and a page of
    // 4 the range is 0 to 9, and Windows lets the thumb go no further than 9 - 4 + 1 = 6.
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    maxPos,
                    static_cast<UINT>(std::max(0, page)),
                    pos,
                    0};
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
}
} // namespace

PlanGridBase::PlanGridBase(HWND window, DWORD style)
    : window_(window), layout_(std::make_unique<PlanGridLayout>(window, style))
{
}

PlanGridBase::~PlanGridBase()
{
    // Runs only when the object is deleted without Detach. Clearing the slot first means the
    // WM_DESTROY sent by DestroyWindow finds no grid, so the object is not deleted a second time.
    if (HWND window = std::exchange(window_, nullptr)) {
        SetWindowLongPtr(window, 0, 0);
        DestroyWindow(window);
    }
}

PlanGridBase* PlanGridBase::FromWindow(HWND window)
{
    return reinterpret_cast<PlanGridBase*>(GetWindowLongPtr(window, 0));
}

int PlanGridBase::PrimaryButton()
{
    // With swapped buttons the physical right button acts as the primary one.
    return GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
}

void PlanGridBase::SetupScrollBars()
{
    const DWORD style = layout_->style;
    const struct {
        DWORD flag;
        int bar;
        int id;
        DWORD control;
    } bars[] = {{PGS_HSCROLL, SB_HORZ, 0, SBS_HORZ}, {PGS_VSCROLL, SB_VERT, 1, SBS_VERT}};
    for (const auto& b : bars) {
        // The bars are child controls with the ids 0 (horizontal) and 1 (vertical); the resizing
        // and scrolling code finds them by these ids. A bar that exists already is kept, so the
        // method can run again after each style change.
        HWND child = GetDlgItem(window_, b.id);
        if (style & b.flag) {
            // An empty range hides the window's own standard bar, whose place the child control
            // takes.
            SetScrollRange(window_, b.bar, 0, 0, FALSE);
            if (!child)
                CreateWindowEx(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | b.control, 0, 0, 1, 1, window_,
                               reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(b.id)),
                               GetModuleHandle(nullptr), nullptr);
        } else if (child) {
            DestroyWindow(child);
        }
    }
}

void PlanGridBase::ResizeTo(LONG width, LONG height)
{
    PlanGridLayout& l = *layout_;
    // The corner beside the two bars is invalidated twice: here where it was, to erase the old
    // place, and at the end where the new layout puts it.
    RECT corner{l.cells.right, l.cells.bottom, l.client.right, l.client.bottom};
    if (!IsRectEmpty(&corner)) InvalidateRect(window_, &corner, TRUE);
    // The new size has to be in the layout before its Relayout runs, and the bars are placed after
    // it because they follow the recomputed cell area.
    l.client.right = l.colHeader.right = width;
    l.client.bottom = l.rowHeader.bottom = height;
    l.Relayout();
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    if (HWND bar = GetDlgItem(window_, 0)) {
        MoveWindow(bar, static_cast<int>(l.cells.left), static_cast<int>(l.cells.bottom),
                   static_cast<int>(l.colHeader.right - l.colHeader.left), barHeight, TRUE);
        if (l.style & PGS_HSCROLL) SetBar(bar, l.ColumnCount() - 1, l.visibleColumns, l.firstColumn);
    }
    if (HWND bar = GetDlgItem(window_, 1)) {
        MoveWindow(bar, static_cast<int>(l.cells.right), static_cast<int>(l.colHeader.top), barWidth,
                   static_cast<int>(l.cells.bottom), TRUE);
        if (l.style & PGS_VSCROLL) SetBar(bar, l.TotalLines() - 1, l.visibleLines, l.firstRow);
    }
    corner = RECT{l.cells.right, l.cells.bottom, l.client.right, l.client.bottom};
    if (!IsRectEmpty(&corner)) InvalidateRect(window_, &corner, TRUE);
}

void PlanGridBase::InvalidateAll()
{
    InvalidateRect(window_, nullptr, TRUE);
}

void PlanGridBase::InvalidateColumnCell(int column)
{
    PlanGridLayout& l = *layout_;
    // Columns scrolled off to the left have no cell on screen. For the others the left edge is
    // counted from the first visible one: with a header left of 80, a width of 50 and firstColumn
    // 2, column 4 starts at 80 + 2 * 50 = 180. The right edge is cut at the header's end.
    if (column < l.firstColumn) return;
    const LONG left = l.colHeader.left + static_cast<LONG>(column - l.firstColumn) * l.columnWidth;
    if (left >= l.colHeader.right) return;
    RECT cell{left, l.colHeader.top, std::min<LONG>(left + l.columnWidth, l.colHeader.right),
              l.colHeader.bottom};
    InvalidateRect(window_, &cell, TRUE);
}

void PlanGridBase::InvalidateRowCell(int row)
{
    RECT cell;
    if (!layout_->RowRect(row, &cell)) return;
    // The whole width of the row header: a group's cell, drawn selected, lies over its rows' cells too.
    cell.left = std::min(cell.left, layout_->rowHeader.left);
    cell.right = std::max(cell.right, layout_->rowHeader.right);
    InvalidateRect(window_, &cell, TRUE);
}

void PlanGridBase::NotifyParent(WORD code)
{
    // Follows the convention of standard controls: the control id in the low word, the code in the
    // high word and the window in lParam. SendMessage waits, so the parent's handler runs to its
    // end before the caller goes on.
    if (HWND parent = GetParent(window_))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window_)), code),
                    reinterpret_cast<LPARAM>(window_));
}

int PlanGridBase::ScrollToColumn(int column)
{
    PlanGridLayout& l = *layout_;
    const int old = l.firstColumn;
    // The change actually made is what moves the pixels, also when the request lies beyond the limit.
    const int wanted = std::clamp(column, 0, l.maxFirstColumn);
    if (wanted == old) return old;
    // Here the layout changes before the pixels move, and the shift is taken from the value the
    // layout holds afterwards. Going from column 2 to 5 at a width of 60 gives -180, so the
    // picture moves left. Header and cells scroll together as one area.
    l.firstColumn = wanted;
    Relayout();
    const LONG shift = -static_cast<LONG>(l.columnWidth) * (l.firstColumn - old);
    RECT area{l.colHeader.left, l.colHeader.top, l.cells.right, l.cells.bottom};
    ScrollWindow(window_, ClampShift(shift), 0, &area, &area);
    // Paints the uncovered strip at once, before the parent hears of the scroll.
    UpdateWindow(window_);
    if (l.style & PGS_HSCROLL) SetScrollPos(GetDlgItem(window_, 0), SB_CTL, l.firstColumn, TRUE);
    NotifyParent(PGCN_COLUMNSCHANGED);
    return old;
}

int PlanGridBase::ScrollToRow(int line)
{
    PlanGridLayout& l = *layout_;
    const int old = l.firstRow;
    const int wanted = std::clamp(line, 0, l.maxFirstRow);
    if (wanted == old) return old;
    RECT area = l.cells;
    const LONG shift = -static_cast<LONG>(l.rowHeight) * (wanted - old);
    ScrollWindow(window_, 0, ClampShift(shift), &area, &area);
    l.firstRow = wanted;
    Relayout();
    // The row header is not scrolled with the cells, so it is redrawn whole.
    InvalidateRect(window_, &l.rowHeader, FALSE);
    UpdateWindow(window_);
    if (l.style & PGS_VSCROLL) SetScrollPos(GetDlgItem(window_, 1), SB_CTL, l.firstRow, TRUE);
    NotifyParent(PGCN_ROWSCHANGED);
    return old;
}

int PlanGridBase::ClampShift(LONG shift)
{
    // Limits the shift to 1048576 pixels either way, far more than a window shows.
    return static_cast<int>(std::clamp<LONG>(shift, -(1L << 20), 1L << 20));
}

LRESULT PlanGridBase::SetRowSelected(int index, LPARAM flag)
{
    // Numbers of 0 and below mean no row and change nothing. The drag code relies on this when it
    // clears a markedRow of 0. The answer is the earlier state, and the row is redrawn only when
    // the state really changes.
    PlanGridRow* row = index > 0 ? layout_->Row(index) : nullptr;
    if (!row) return 0;
    const bool old = row->selected;
    row->selected = flag != 0;
    if (old != row->selected) InvalidateRowCell(index);
    return old;
}

LRESULT PlanGridBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The first handler that returns true ends the search, and its result is the window's answer.
    if (Operation(message, wParam, lParam, &result)) return result;
    if (PlanGridPainter::Handle(*this, message, wParam, lParam, &result)) return result;
    if (PlanGridMouse::Handle(*this, message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_SIZE:
        // WM_SIZE carries the client width in the low word and the height in the high word.
        ResizeTo(LOWORD(static_cast<ULONG_PTR>(lParam)), HIWORD(static_cast<ULONG_PTR>(lParam)));
        return 0;
    case WM_SETFONT:
        layout_->font = reinterpret_cast<HFONT>(wParam);
        return DefWindowProc(window_, message, wParam, lParam);
    // Mouse messages the helper did not take stop here and do not reach the default procedure.
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return 0;
    default:
        return DefWindowProc(window_, message, wParam, lParam);
    }
}

// Returns true when the message was one of the grid's own, even if its row or column does not
// exist; the answer then goes into result. False passes the message on to the painter and the
// mouse helper.
bool PlanGridBase::Operation(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    PlanGridLayout& l = *layout_;
    const int index = static_cast<int>(wParam);
    auto changeAll = [&] {
        Relayout();
        InvalidateAll();
    };
    auto sizeValue = [&](int& field, int minimum) -> LRESULT {
        // Answers the old size whether or not the new one is taken. With a field of 20 and a
        // minimum of 5, the value 3 is ignored and 30 is stored, and both calls answer 20. Values
        // above 1048576 are cut to that.
        const int old = field;
        const int value = static_cast<int>(std::min<WPARAM>(wParam, 1u << 20));
        if (value >= minimum && value != old) {
            field = value;
            changeAll();
        }
        return old;
    };
    // A column's or a row's new data; answers the old data, or 0 for an entry that owns its text.
    auto setData = [](auto& entry, LPARAM value) -> LRESULT {
        if (!entry.ownsData) return std::exchange(entry.data, value);
        // The grid keeps its own copy: the caller's word stays the caller's.
        entry.text = value ? reinterpret_cast<const char*>(value) : "";
        // Assigning the text can move its buffer, so the pointer is taken again after each change.
        entry.data = reinterpret_cast<LPARAM>(entry.text.c_str());
        return 0;
    };
    // Looked up for whatever number wParam holds, before the message is known. Cases that use row
    // or column must therefore check for null first.
    PlanGridRow* row = index > 0 ? l.Row(index) : nullptr;
    PlanGridColumn* column = l.Column(index);
    switch (message) {
    case PGM_ADDCOLUMN:
        *result = l.AddColumn(lParam);
        Relayout();
        InvalidateRect(window_, &l.colHeader, TRUE);
        InvalidateRect(window_, &l.cells, TRUE);
        return true;
    case PGM_DELETECOLUMN:
        if (l.DeleteColumn(index)) changeAll();
        *result = 0;
        return true;
    case PGM_SETCOLUMNDATA:
        // The comma expression stores 0 as the answer and returns true: an unknown column still
        // counts as handled.
        if (!column) return *result = 0, true;
        *result = setData(*column, lParam);
        InvalidateColumnCell(index);
        return true;
    case PGM_GETCOLUMNDATA:
        *result = column ? column->data : 0;
        return true;
    case PGM_SETCOLUMNSEL:
        if (!column) return *result = 0, true;
        *result = column->selected;
        if (column->selected != (lParam != 0)) {
            column->selected = lParam != 0;
            InvalidateColumnCell(index);
        }
        return true;
    case PGM_GETCOLUMNSEL:
        *result = column ? column->selected : 0;
        return true;
    case PGM_SETCOLUMNWIDTH:
        *result = sizeValue(l.columnWidth, l.minColumnWidth);
        return true;
    case PGM_GETCOLUMNWIDTH:
        *result = l.columnWidth;
        return true;
    case PGM_SETHEADERHEIGHT:
        *result = (l.style & PGS_NOCOLHEADER) ? 0 : sizeValue(l.headerHeight, l.minHeaderHeight);
        return true;
    case PGM_GETHEADERHEIGHT:
        *result = (l.style & PGS_NOCOLHEADER) ? 0 : l.headerHeight;
        return true;
    case PGM_SETFIRSTCOLUMN:
        *result = ScrollToColumn(index);
        return true;
    case PGM_GETFIRSTCOLUMN:
        *result = l.firstColumn;
        return true;
    case PGM_ADDROW:
        *result = l.AddRow(index, lParam);
        if (*result) changeAll();
        return true;
    case PGM_DELETEROW:
        if (l.DeleteRow(index)) changeAll();
        *result = 0;
        return true;
    case PGM_SETROWDATA:
        if (!row) return *result = 0, true;
        *result = setData(*row, lParam);
        InvalidateRowCell(index);
        return true;
    case PGM_GETROWDATA:
        *result = row ? row->data : 0;
        return true;
    case PGM_SETROWSEL:
        *result = SetRowSelected(index, lParam);
        return true;
    case PGM_GETROWSEL:
        *result = row ? row->selected : 0;
        return true;
    // The minimum is at least 1 even if the layout allows 0, so a row line keeps some height.
    case PGM_SETROWHEIGHT:
        *result = sizeValue(l.rowHeight, std::max(1, l.minRowHeight));
        return true;
    case PGM_GETROWHEIGHT:
        *result = l.rowHeight;
        return true;
    case PGM_SETLEVELWIDTH:
        *result = sizeValue(l.levelWidth, std::max(1, l.minLevelWidth));
        return true;
    case PGM_GETLEVELWIDTH:
        *result = l.levelWidth;
        return true;
    case PGM_SETFIRSTROW:
        *result = ScrollToRow(index);
        return true;
    case PGM_GETFIRSTROW:
        *result = l.firstRow;
        return true;
    case PGM_SETROWLINES: {
        // Unknown rows answer -1, because 0 is an accepted line count.
        if (!row) return *result = -1, true;
        *result = l.Lines(*row);
        // A negative count would give rows of negative height: it is refused.
        if (lParam >= 0 && lParam != *result && lParam <= (1 << 20)) {
            row->lines = static_cast<int>(lParam);
            // The leaves are rebuilt before changeAll, whose relayout reads the total line count
            // for the vertical bar.
            l.linesStale = true;
            l.RebuildLeaves();
            changeAll();
        }
        return true;
    }
    case PGM_GETROWLINES:
        *result = row ? l.Lines(*row) : -1;
        return true;
    case PGM_RESETCONTENT:
        l.Reset();
        changeAll();
        *result = 0;
        return true;
    case PGM_COLUMNCLICKED:
    case PGM_ROWCLICKED: {
        // A nonzero high word of lParam selects the double-click code for the parent.
        const bool dbl = HIWORD(static_cast<ULONG_PTR>(lParam)) != 0;
        NotifyParent(message == PGM_COLUMNCLICKED ? (dbl ? PGCN_COLUMNDBLCLK : PGCN_COLUMNCLICK)
                                                  : (dbl ? PGCN_ROWDBLCLK : PGCN_ROWCLICK));
        *result = 0;
        return true;
    }
    case PGM_SETSTYLE:
        *result = static_cast<LRESULT>(l.style);
        // The new style is stored before SetupScrollBars, which reads it to create or destroy the
        // bars, and the relayout then places them.
        l.style = PlanGridLayout::NormaliseStyle(static_cast<DWORD>(lParam));
        SetupScrollBars();
        changeAll();
        return true;
    case PGM_GETSTYLE:
        *result = static_cast<LRESULT>(l.style);
        return true;
    case PGM_GETLEVELCOUNT:
        *result = l.levelCount;
        return true;
    case PGM_GETCOLUMNCOUNT:
        *result = l.ColumnCount();
        return true;
    // A grid without rows still reports one line.
    case PGM_GETLINECOUNT:
        *result = l.Root()->children.empty() ? 1 : l.TotalLines();
        return true;
    case PGM_LINKGRID:
        // Only the two link bits are taken from lParam, and they are added to the style; bits
        // already set stay. The registry is given the address of the layout, not of the window.
        l.style |= static_cast<DWORD>(lParam) & (PGS_LINKCOLUMNS | PGS_LINKROWS);
        LinkedGridRegistry::Instance().Add(&l);
        *result = 0;
        return true;
    case PGM_SYNCLINKED:
        LinkedGridRegistry::Instance().Push(l, PGS_LINKCOLUMNS | PGS_LINKROWS);
        *result = 0;
        return true;
    case PGM_MAKECHILDROW:
    case PGM_MOVEROWAFTER: {
        const int other = static_cast<int>(lParam);
        // Relayout and repaint follow only a move the layout accepted; a refused one answers 0.
        const bool moved =
            message == PGM_MAKECHILDROW ? l.MakeChildRow(index, other) : l.MoveRowAfter(index, other);
        if (moved) changeAll();
        *result = moved ? 1 : 0;
        return true;
    }
    case PGM_STARTADDITEM:
        *result = StartAddItem(window_, index, lParam);
        return true;
    case PGM_ENUMROWS: {
        bool stopped = false;
        // A null functor enumerates nothing. The pointer is used directly, so the sender must be
        // in the same process.
        if (auto* functor = reinterpret_cast<PlanGridItemFunctor*>(lParam))
            EnumRows(*l.Root(), *functor, &stopped);
        *result = 0;
        return true;
    }
    case PGM_SETCOLUMNMARK:
        if (!column) return *result = 0, true;
        *result = column->mark;
        if (column->mark != static_cast<int>(lParam)) {
            column->mark = static_cast<int>(lParam);
            InvalidateColumnCell(index);
        }
        return true;
    case PGM_SETROWHIGHLIGHT:
        if (!row) return *result = 0, true;
        *result = row->highlight;
        if (row->highlight != static_cast<int>(lParam)) {
            row->highlight = static_cast<int>(lParam);
            InvalidateRowCell(index);
        }
        return true;
    // The grid sends such questions to its own window, so a host that subclasses it can answer
    // them first. These are the answers without such a host: a row drag is allowed, but
    // PGN_CANADDITEM gives 0, so CanAccept refuses every kind of new item.
    case PGN_QUERY:
    case PGN_ROWDRAGQUERY:
        *result = 1;
        return true;
    case PGN_CANADDITEM:
    case PGN_GETADDITEMDATA:
    case PGN_RELEASEADDITEMDATA:
    case PGN_BEFOREHSCROLL:
    case PGN_BEFOREVSCROLL:
        *result = 0;
        return true;
    default:
        // Header button notices that nobody took are answered with 0 rather than passed on.
        if ((message >= PGN_COLHDR_LDOWN && message <= PGN_COLHDR_RUP) ||
            (message >= PGN_ROWHDR_LDOWN && message <= PGN_ROWHDR_RUP)) {
            *result = 0;
            return true;
        }
        return false;
    }
}

// --- the add-item drag, host side ---

int PlanGridBase::IsDragging()
{
    return layout_->drag.mode == PGHT_ROWMOVE;
}

void PlanGridBase::BeginDrag(LPARAM payload)
{
    PlanGridLayout& l = *layout_;
    POINT cursor;
    GetCursorPos(&cursor);
    // The ghost is one level wide and one row high, with the cursor 3 pixels inside its top left
    // corner. A cursor at (200, 100) with sizes 40 and 20 gives the rectangle (197, 97, 237, 117).
    addItem.ghost = RECT{cursor.x - 3, cursor.y - 3, cursor.x - 3 + l.levelWidth, cursor.y - 3 + l.rowHeight};
    l.drag = PlanGridDragState{PGHT_ROWMOVE, PrimaryButton(), cursor, cursor, 1, -1, false};
    // Without a picture the drag still runs, only with nothing to see. The cell is painted at (0,
    // 0), since the bitmap has its own coordinates.
    if (HDC picture = ghost.Begin(addItem.ghost)) {
        RECT cell{0, 0, l.levelWidth, l.rowHeight};
        PlanGridPainter::PaintNewItemCell(*this, picture, cell, payload);
    }
    // Drop accepts only the results 1 to 3, so a drag starting with 5 has no valid place until a
    // target's test finds one.
    addItem.lastResult = 5;
    ghost.Show(5);
}

void PlanGridBase::Track(const MSG& msg)
{
    PlanGridLayout& l = *layout_;
    // Scrolling would move the ghost's pixels along with the grid, so the ghost is taken off the
    // screen and stays off until the next Show.
    if (msg.message == WM_VSCROLL) {
        ghost.Hide();
        return;
    }
    const LONG dx = msg.pt.x - l.drag.reference.x;
    const LONG dy = msg.pt.y - l.drag.reference.y;
    // A message without movement leaves the ghost alone and moved false, which EndDrag reports as
    // 0.
    if (dx == 0 && dy == 0) return;
    l.drag.previous = l.drag.reference;
    l.drag.reference = msg.pt;
    l.drag.moved = true;
    // The order matters: Hide restores the pixels at the old place, so it must run before MoveBy
    // changes it. The targets are told while the ghost is hidden, so what they paint does not mix
    // with it, and Show then uses the result they left in the record.
    ghost.Hide();
    ghost.MoveBy(dx, dy);
    // The record has its own copy of the rectangle for the targets' drop tests, and it must move
    // in step with the ghost's.
    OffsetRect(&addItem.ghost, dx, dy);
    AddItemTargetRegistry::Instance().NotifyOver(&addItem);
    ghost.Show(addItem.lastResult);
}

int PlanGridBase::EndDrag()
{
    ghost.End();
    // Read before the drag state is reset, which also makes IsDragging answer 0.
    const bool moved = layout_->drag.moved;
    layout_->drag = PlanGridDragState{};
    return moved;
}

void PlanGridBase::DrawGhost(AddItemRecord& record)
{
    ghost.Show(record.lastResult);
}

// --- the add-item drag, target side ---

int PlanGridBase::CanAccept(int kind)
{
    return static_cast<int>(SendMessage(window_, PGN_CANADDITEM, static_cast<WPARAM>(kind), 0));
}

void PlanGridBase::MarkTarget(AddItemRecord& record)
{
    // markedRow is the row selected to show the drop place, 0 for none. When the target goes from
    // row 3 to row 5, row 5 is selected, row 3 is cleared and both are painted at once.
    if (record.targetRow == record.markedRow) return;
    SetRowSelected(record.targetRow, 1);
    SetRowSelected(record.markedRow, 0);
    UpdateWindow(window_);
    record.markedRow = record.targetRow;
}

void PlanGridBase::Enter(AddItemRecord& record)
{
    PlanGridLayout& l = *layout_;
    // The host turns the payload into row data here; Leave gives that data back with
    // PGN_RELEASEADDITEMDATA.
    record.rowData = SendMessage(window_, PGN_GETADDITEMDATA, 0, record.payload);
    // Directly in the layout: the provisional row is not painted until it is kept.
    const DWORD style = l.style;
    // PGS_ROWTEXT is off only while AddRow runs; the saved style is put back straight after.
    l.style &= ~PGS_ROWTEXT;
    record.provisionalRow = l.AddRow(0, record.rowData);
    l.style = style;
    if (PlanGridRow* row = l.Row(record.provisionalRow)) row->newItem = true;
    // The query starts with 1 on entry and 2 on drop, and the same number goes in wParam. The
    // answer is not used here; the one in Drop decides whether the row stays.
    record.query = RowDragQuery{1, record.provisionalRow, 0};
    SendMessage(window_, PGN_ROWDRAGQUERY, 1, reinterpret_cast<LPARAM>(&record.query));
    record.markedRow = 0;
    PlanGridRowMove::DropTest(*this, record.provisionalRow, record.ghost, &record.lastResult,
                              &record.targetRow);
}

void PlanGridBase::Move(AddItemRecord& record)
{
    PlanGridRowMove::DropTest(*this, record.provisionalRow, record.ghost, &record.lastResult,
                              &record.targetRow);
    MarkTarget(record);
}

void PlanGridBase::Test(AddItemRecord& record)
{
    // Updates the result and target row as Move does, but leaves the marked row as it is.
    PlanGridRowMove::DropTest(*this, record.provisionalRow, record.ghost, &record.lastResult,
                              &record.targetRow);
}

int PlanGridBase::AutoScrollStep()
{
    return PlanGridRowMove::AutoScroll(*this);
}

void PlanGridBase::Leave(AddItemRecord& record)
{
    // Undoes Enter: the mark, the host's data and the provisional row all go, and the zeros left
    // in the record mean none.
    SetRowSelected(record.markedRow, 0);
    record.markedRow = 0;
    SendMessage(window_, PGN_RELEASEADDITEMDATA, 0, record.rowData);
    layout_->DeleteRow(record.provisionalRow);
    record.provisionalRow = 0;
}

int PlanGridBase::Drop(AddItemRecord& record)
{
    PlanGridLayout& l = *layout_;
    // Tested once more, so the drop uses the ghost's final place and not that of the last move.
    PlanGridRowMove::DropTest(*this, record.provisionalRow, record.ghost, &record.lastResult,
                              &record.targetRow);
    const int row = record.provisionalRow;
    const HWND window = window_;
    // Result 1 puts the row under parent 0, 2 makes it a child of the target row and 3 puts it
    // after the target row. Sending messages lets a subclassing host see the change.
    switch (record.lastResult) {
    case 1:
        SendMessage(window, PGM_MAKECHILDROW, static_cast<WPARAM>(row), 0);
        break;
    case 2:
        SendMessage(window, PGM_MAKECHILDROW, static_cast<WPARAM>(row), record.targetRow);
        break;
    case 3:
        SendMessage(window, PGM_MOVEROWAFTER, static_cast<WPARAM>(row), record.targetRow);
        break;
    default:
        break;
    }
    // A host may destroy the window while handling these messages, and this object would go with
    // it. The check therefore uses the local copy of the handle and comes before any member is
    // touched.
    if (!IsWindow(window)) return 0;
    SetRowSelected(record.markedRow, 0);
    record.markedRow = 0;
    LinkedGridRegistry::Instance().Push(l, PGS_LINKROWS);
    record.query = RowDragQuery{2, row, 0};
    const LRESULT keep = SendMessage(window, PGN_ROWDRAGQUERY, 2, reinterpret_cast<LPARAM>(&record.query));
    const int result = (record.lastResult >= 1 && record.lastResult <= 3) ? record.lastResult : 0;
    // The row stays only with a valid result and the host's consent. A lastResult of 5 becomes 0,
    // so the provisional row is deleted and the drop answers 0.
    if (keep && result) {
        if (PlanGridRow* kept = l.Row(row)) kept->newItem = false;
    } else {
        l.DeleteRow(row);
    }
    // Needed in both cases, because Enter added the row without a relayout.
    Relayout();
    InvalidateAll();
    return result;
}
