/*
 * Turns the mouse, cursor, scroll-bar and key messages of a grid window into selections, size
 * changes and scrolling. Handle is the entry: HitTest answers with the grid's own non-client
 * codes, Windows then delivers presses and moves as WM_NC messages carrying that code, and
 * ButtonDown starts a click loop or a size loop from it. Both loops pump messages while the button
 * is down and share the layout's drag state with HitTest, MouseMove and WM_CANCELMODE; a change of
 * drag.mode ends them. Any message sent may destroy the window, so Alive has to be asked before
 * the grid is used again.
 */
#include "controls/PlanGridMouse.h"

#include "controls/LinkedGridRegistry.h"
#include "controls/PlanGridBase.h"
#include "controls/PlanGridIcons.h"
#include "controls/PlanGridMessages.h"
#include "controls/PlanGridRowMove.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <cstdlib>

namespace {
POINT ToClient(HWND window, POINT screen)
{
    ScreenToClient(window, &screen);
    return screen;
}

RECT ToScreen(HWND window, RECT rect)
{
    POINT a{rect.left, rect.top};
    POINT b{rect.right, rect.bottom};
    ClientToScreen(window, &a);
    ClientToScreen(window, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

POINT Screen(LPARAM lParam)
{
    // The macros keep the sign, which matters on monitors left of or above the primary one, where
    // screen coordinates are negative.
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The grid object of a window as long as it is the same one: handlers may destroy the window.
bool Alive(HWND window, const PlanGridBase* grid)
{
    // Both tests are needed: the handle may be gone, or it may by now belong to another grid
    // object.
    return IsWindow(window) && PlanGridBase::FromWindow(window) == grid;
}

bool VerticalLine(int mode)
{
    return mode == PGHT_COLUMNBORDER || mode == PGHT_LEVELBORDER;
}
} // namespace

int PlanGridMouse::ColumnAt(PlanGridBase& grid, POINT client)
{
    const PlanGridLayout& l = grid.Layout();
    // Uses the same 3-pixel shift as HitTest, so both agree on where a column begins. With the
    // header starting at 30, columns of 70 and firstColumn 2, x = 150 gives 123 / 70 = 1 and so
    // column 3.
    return l.firstColumn + static_cast<int>((client.x - l.colHeader.left + 3) / l.columnWidth);
}

int PlanGridMouse::HitTest(PlanGridBase& grid, POINT screen)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    if (l.drag.mode != 0) {
        // While the button is held, the position is ignored and the drag's own code is answered,
        // so the moves that follow carry it to MouseMove. A drag whose button is already up is
        // cancelled here.
        if (IsKeyDown(l.drag.key)) return l.drag.mode;
        SendMessage(window, WM_CANCELMODE, 0, 0);
        return HTERROR;
    }
    // The default answer comes first, so frame and scroll-bar parts keep their standard codes;
    // only client points are divided further.
    const LRESULT standard = DefWindowProc(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (standard != HTCLIENT) return static_cast<int>(standard);
    const POINT p = ToClient(window, screen);
    const LONG x = p.x;
    const LONG y = p.y;
    if (std::labs(y - l.colHeader.bottom) < 3) {
        // Without a column header there is no header border to drag, so this strip is plain client
        // area or corner.
        if (l.style & PGS_NOCOLHEADER) return x + 3 > l.colHeader.left ? HTCLIENT : PGHT_CORNER;
        return l.ColumnCount() > 0 ? PGHT_HEADERBORDER : PGHT_CORNER;
    }
    // Above the row headers everything is corner, except the last few pixels before the first
    // column, which drag the level width.
    if (x - 3 < l.colHeader.left && y < l.rowHeader.top)
        return x + 3 > l.colHeader.left ? PGHT_LEVELBORDER : PGHT_CORNER;
    if (x > l.cells.right) return PGHT_RIGHTOFCOLUMNS;
    if (x + 3 > l.colHeader.left && y < l.colHeader.bottom) {
        // The shift by 3 centres the grip on the border. With the header starting at 30 and
        // columns of 70, the first border lies at 100, and x from 97 to 102 gives offsets 70 to
        // 75, whose remainders 0 to 5 pass the test below.
        const LONG offset = x - l.colHeader.left + 3;
        const LONG n = offset / l.columnWidth;
        // Counts the columns from the first visible one on. With n equal to k the point is at or
        // past the last column's right border, which can still be dragged; beyond its grip there
        // is nothing.
        const LONG k = l.ColumnCount() - l.firstColumn;
        if (n > k) return PGHT_RIGHTOFCOLUMNS;
        if (n > 0 && offset % l.columnWidth < 6) return PGHT_COLUMNBORDER;
        return n < k ? PGHT_COLHEADER : PGHT_RIGHTOFCOLUMNS;
    }
    if (y + 3 <= l.rowHeader.top) return HTCLIENT;
    const LONG m = (y - l.rowHeader.top + 3) / l.rowHeight;
    // Lines from the first visible one to the end; m numbers the line under the point with the
    // same 3-pixel shift.
    const LONG f = l.TotalLines() - l.firstRow;
    if (m > f) return PGHT_BELOWROWS;
    if (x >= l.rowHeader.right) return m < f ? HTCLIENT : PGHT_BELOWROWS;
    const int row = l.RowAtPoint(p);
    if (row == 0) return m < f ? PGHT_ROWHEADER : PGHT_BELOWROWS;
    RECT cell;
    if (!l.RowRect(row, &cell)) return HTNOWHERE;
    // A parent's cell spans all its children's lines, so only its outer top and bottom edges count
    // as row borders.
    if (y > cell.bottom - 3 || y < cell.top + 3) return PGHT_ROWBORDER;
    // The far left edge of the row header is not a border between levels, so there the cell stays
    // a plain row header.
    if (x > cell.right - 3 || x < cell.left + 3) return x > l.rowHeader.left + 3 ? PGHT_LEVELBORDER : PGHT_ROWHEADER;
    return PGHT_ROWHEADER;
}

// Inverts a 2-pixel line, so a second call with the same point removes it again. Every drawn line
// therefore needs exactly one matching call, and the layouts must not shift in between. If the
// grid is registered as linked, the line appears in all registered grids, each converting the
// screen point to its own client area.
void PlanGridMouse::FeedbackLine(PlanGridBase& grid, int mode, POINT screen)
{
    std::vector<PlanGridLayout*> targets;
    LinkedGridRegistry& registry = LinkedGridRegistry::Instance();
    if (registry.Contains(&grid.Layout()))
        targets = registry.Grids();
    else
        targets.push_back(&grid.Layout());
    for (PlanGridLayout* l : targets) {
        const HWND window = l->window;
        if (!IsWindow(window)) continue;
        const POINT p = ToClient(window, screen);
        HDC dc = GetDC(window);
        if (VerticalLine(mode)) {
            // Over the cells the line covers just their height; over the row headers it runs
            // through the whole client height.
            if (p.x >= l->cells.left)
                PatBlt(dc, static_cast<int>(p.x - 1), static_cast<int>(l->cells.top), 2,
                       static_cast<int>(l->cells.bottom - l->cells.top), DSTINVERT);
            else
                PatBlt(dc, static_cast<int>(p.x - 1), 0, 2, static_cast<int>(l->client.bottom), DSTINVERT);
        } else {
            PatBlt(dc, static_cast<int>(l->cells.left), static_cast<int>(p.y - 1),
                   static_cast<int>(l->cells.right - l->cells.left), 2, DSTINVERT);
        }
        ReleaseDC(window, dc);
    }
}

// Shows the item as pressed while the button is held over it and reports a click if it is released
// there. Its own message loop ends when the button goes up, the window dies or drag.mode changes,
// as when MouseMove turns the press into a row move.
void PlanGridMouse::TrackClick(PlanGridBase& grid, int mode, int item, bool doubleClick)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    const bool column = mode == PGHT_COLHEADER;
    const UINT setSelected = column ? PGM_SETCOLUMNSEL : PGM_SETROWSEL;
    // The answer to the first selection message is the state before the press; it is put back on
    // each way out where the grid still lives.
    const LPARAM previous = SendMessage(window, setSelected, static_cast<WPARAM>(item), 1);
    RECT cell{};
    if (column) {
        const LONG left = l.colHeader.left + static_cast<LONG>(item - l.firstColumn) * l.columnWidth;
        cell = RECT{left, l.colHeader.top, left + l.columnWidth, l.colHeader.bottom};
    } else {
        l.RowRect(item, &cell);
    }
    // Message and cursor positions are in screen coordinates, so the cell is converted once here.
    cell = ToScreen(window, cell);
    POINT cursor;
    GetCursorPos(&cursor);
    l.drag = PlanGridDragState{mode, PlanGridBase::PrimaryButton(), cursor, cursor, 1, item, false};
    MSG msg;
    // Alive must be tested first, because l refers to memory of the grid and is not to be read
    // once that is gone.
    while (Alive(window, &grid) && l.drag.mode == mode && IsKeyDown(l.drag.key)) {
        // PeekMessage returns at once, so the button and the mode are tested again even when no
        // message arrives.
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
        SendMessage(window, setSelected, static_cast<WPARAM>(item), PtInRect(&cell, msg.pt) ? 1 : previous);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (!Alive(window, &grid)) return;
    // The mode was cancelled or became a row move: undo the pressed look, but leave the drag state
    // alone, since a row move still needs it.
    if (l.drag.mode != mode) {
        SendMessage(window, setSelected, static_cast<WPARAM>(item), previous);
        return;
    }
    ClipCursor(nullptr);
    l.drag.mode = 0;
    // The old selection returns before the click is reported, so the handler of the click message
    // starts from the state before the press.
    SendMessage(window, setSelected, static_cast<WPARAM>(item), previous);
    UpdateWindow(window);
    GetCursorPos(&cursor);
    if (PtInRect(&cell, cursor))
        SendMessage(window, column ? PGM_COLUMNCLICKED : PGM_ROWCLICKED, static_cast<WPARAM>(item),
                    MAKELONG(VK_LBUTTON, doubleClick ? 1 : 0));
}

// Resizes columns, rows, the header or the levels by dragging a border. The number of units
// between the origin and the border becomes the step: at the third column border the step is 3, a
// move of 7 pixels gives 7 / 3 = 2 units, each column grows by 2 and the line moves by 6, just
// where the third border will be.
void PlanGridMouse::SizeDrag(PlanGridBase& grid, int mode, POINT client)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    LONG boundary = 0;
    switch (mode) {
    case PGHT_COLUMNBORDER: boundary = (client.x - l.colHeader.left + 3) / l.columnWidth; break;
    case PGHT_ROWBORDER: boundary = (client.y - l.rowHeader.top + 3) / l.rowHeight; break;
    // The header is a single unit, so each pixel of movement counts.
    case PGHT_HEADERBORDER: boundary = 1; break;
    default: boundary = (client.x - l.rowHeader.left + 3) / l.levelWidth; break;
    }
    // The boundary is the step in pixels per unit: a drag at the leading edge (0) would divide by it.
    if (boundary <= 0) return;
    const int step = static_cast<int>(boundary);
    POINT press = client;
    ClientToScreen(window, &press);
    l.drag = PlanGridDragState{mode, PlanGridBase::PrimaryButton(), press, press, step, -1, false};

    RECT clip{};
    switch (mode) {
    case PGHT_COLUMNBORDER:
        // The near limit is where the border would lie with every column at its minimum: border 3
        // with a minimum of 17 cannot come closer than 51 pixels to the header's left.
        clip = RECT{l.colHeader.left + boundary * l.minColumnWidth, l.client.top, l.cells.right - 1, l.client.bottom};
        break;
    case PGHT_ROWBORDER:
        clip = RECT{l.client.left, l.rowHeader.top + boundary * l.minRowHeight, l.client.right, l.rowHeader.bottom - 1};
        break;
    case PGHT_HEADERBORDER:
        clip = RECT{l.client.left, (l.style & PGS_NOCOLHEADER) ? 0 : l.minHeaderHeight, l.client.right, l.cells.bottom - 1};
        break;
    default:
        clip = RECT{boundary * l.minLevelWidth, l.client.top, l.cells.right + boundary - l.levelCount, l.client.bottom};
        break;
    }
    // ClipCursor expects screen coordinates.
    clip = ToScreen(window, clip);
    ClipCursor(&clip);
    // First drawing of the line; moveLine keeps exactly one on the screen, and the call after the
    // loop removes it.
    FeedbackLine(grid, mode, l.drag.reference);
    SetCapture(window);

    // Erases at the old reference before storing the new one; in any other order the old line
    // would stay. The cursor is set onto the line as well, so the next distance is measured from
    // there.
    auto moveLine = [&](POINT to) {
        FeedbackLine(grid, mode, l.drag.reference);
        l.drag.reference = to;
        FeedbackLine(grid, mode, l.drag.reference);
        SetCursorPos(static_cast<int>(to.x), static_cast<int>(to.y));
    };
    MSG msg;
    while (Alive(window, &grid) && l.drag.mode == mode && IsKeyDown(l.drag.key)) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
        // Remembered so that a refused step can take line and cursor back.
        l.drag.previous = l.drag.reference;
        const bool vertical = VerticalLine(mode);
        const LONG distance = vertical ? msg.pt.x - l.drag.reference.x : msg.pt.y - l.drag.reference.y;
        // The division drops the rest. Moves shorter than one step leave the reference where it
        // is, so slow movement adds up until a unit is reached.
        const int units = static_cast<int>(distance / step);
        if (units != 0) {
            POINT to = l.drag.reference;
            (vertical ? to.x : to.y) += static_cast<LONG>(units) * step;
            moveLine(to);
            l.drag.moved = true;
            bool grow = false;
            switch (mode) {
            case PGHT_COLUMNBORDER: grow = l.columnWidth + units >= l.minColumnWidth; break;
            case PGHT_ROWBORDER: grow = l.rowHeight + units >= l.minRowHeight; break;
            // The header has to stay above its minimum, whereas columns and rows may reach theirs.
            case PGHT_HEADERBORDER: grow = !(l.style & PGS_NOCOLHEADER) && l.minHeaderHeight < l.headerHeight + units; break;
            default: grow = l.minLevelWidth * l.levelCount < l.levelWidth * l.levelCount + units; break;
            }
            if (!grow) {
                moveLine(l.drag.previous);
            } else if (mode == PGHT_COLUMNBORDER) {
                l.columnWidth += units;
                InvalidateRect(window, &l.colHeader, TRUE);
                UpdateWindow(window);
            } else if (mode == PGHT_ROWBORDER) {
                l.rowHeight += units;
                InvalidateRect(window, &l.rowHeader, TRUE);
            } else if (mode == PGHT_HEADERBORDER) {
                l.headerHeight += units;
            } else {
                l.levelWidth += units;
            }
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The layout is gone with the grid, so nothing but the cursor limit, which holds for the whole
    // screen, is undone here.
    if (!Alive(window, &grid)) {
        ClipCursor(nullptr);
        return;
    }
    ReleaseCapture();
    // Must come before any relayout, since the line is removed only if it is inverted over the
    // same rectangle.
    FeedbackLine(grid, mode, l.drag.reference);
    ClipCursor(nullptr);
    l.drag.mode = 0;
    // Either no full step was made or WM_CANCELMODE cleared the flag; no size message, relayout or
    // push follows.
    if (!l.drag.moved) return;
    l.drag.moved = false;
    LinkedGridRegistry& registry = LinkedGridRegistry::Instance();
    // Each case sends the final size first, then checks the grid, lays it out and repaints, and
    // pushes to linked grids last, when its own values are settled. Widths travel under
    // PGS_LINKCOLUMNS, heights under PGS_LINKROWS.
    switch (mode) {
    case PGHT_COLUMNBORDER:
        SendMessage(window, PGM_SETCOLUMNWIDTH, static_cast<WPARAM>(l.columnWidth), 0);
        if (!Alive(window, &grid)) return;
        grid.Relayout();
        InvalidateRect(window, &l.colHeader, TRUE);
        InvalidateRect(window, &l.cells, TRUE);
        grid.NotifyParent(PGCN_COLUMNSCHANGED);
        registry.Push(l, PGS_LINKCOLUMNS);
        break;
    case PGHT_ROWBORDER:
        SendMessage(window, PGM_SETROWHEIGHT, static_cast<WPARAM>(l.rowHeight), 0);
        if (!Alive(window, &grid)) return;
        grid.Relayout();
        InvalidateRect(window, &l.cells, TRUE);
        InvalidateRect(window, &l.rowHeader, TRUE);
        registry.Push(l, PGS_LINKROWS);
        break;
    case PGHT_HEADERBORDER:
        SendMessage(window, PGM_SETHEADERHEIGHT, static_cast<WPARAM>(l.headerHeight), 0);
        if (!Alive(window, &grid)) return;
        grid.Relayout();
        grid.InvalidateAll();
        registry.Push(l, PGS_LINKROWS);
        break;
    default:
        SendMessage(window, PGM_SETLEVELWIDTH, static_cast<WPARAM>(l.levelWidth), 0);
        if (!Alive(window, &grid)) return;
        grid.Relayout();
        grid.InvalidateAll();
        registry.Push(l, PGS_LINKCOLUMNS);
        break;
    }
}

// Header presses are first announced to the grid's own window; only a left press goes on to
// TrackClick, and only if the handler left the grid alive. Borders react to the left button alone.
void PlanGridMouse::ButtonDown(PlanGridBase& grid, UINT message, int hit, POINT screen)
{
    const HWND window = grid.Window();
    const POINT client = ToClient(window, screen);
    const bool left = message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK;
    const bool dbl = message == WM_NCLBUTTONDBLCLK || message == WM_NCRBUTTONDBLCLK;
    switch (hit) {
    case PGHT_COLHEADER: {
        const int column = ColumnAt(grid, client);
        const UINT note = left ? (dbl ? PGN_COLHDR_LDBLCLK : PGN_COLHDR_LDOWN) : (dbl ? PGN_COLHDR_RDBLCLK : PGN_COLHDR_RDOWN);
        SendMessage(window, note, static_cast<WPARAM>(column), 0);
        if (left && Alive(window, &grid)) TrackClick(grid, PGHT_COLHEADER, column, dbl);
        break;
    }
    case PGHT_ROWHEADER: {
        const int row = grid.Layout().RowAtPoint(client);
        // The hit code also covers header space where no cell is found; 0 means there is no row to
        // report.
        if (row <= 0) break;
        const UINT note = left ? (dbl ? PGN_ROWHDR_LDBLCLK : PGN_ROWHDR_LDOWN) : (dbl ? PGN_ROWHDR_RDBLCLK : PGN_ROWHDR_RDOWN);
        SendMessage(window, note, static_cast<WPARAM>(row), 0);
        if (left && Alive(window, &grid)) TrackClick(grid, PGHT_ROWHEADER, row, dbl);
        break;
    }
    case PGHT_COLUMNBORDER:
    case PGHT_ROWBORDER:
    case PGHT_HEADERBORDER:
    case PGHT_LEVELBORDER:
        if (left) SizeDrag(grid, hit, client);
        break;
    case PGHT_CORNER:
    case PGHT_RIGHTOFCOLUMNS:
    case PGHT_BELOWROWS: MessageBeep(MB_OK); break;
    default: break;
    }
}

void PlanGridMouse::ButtonUp(PlanGridBase& grid, UINT message, int hit, POINT screen)
{
    const HWND window = grid.Window();
    const POINT client = ToClient(window, screen);
    const bool left = message == WM_NCLBUTTONUP;
    if (hit == PGHT_COLHEADER) {
        SendMessage(window, left ? PGN_COLHDR_LUP : PGN_COLHDR_RUP, static_cast<WPARAM>(ColumnAt(grid, client)), 0);
    } else if (hit == PGHT_ROWHEADER) {
        const int row = grid.Layout().RowAtPoint(client);
        if (row > 0) SendMessage(window, left ? PGN_ROWHDR_LUP : PGN_ROWHDR_RUP, static_cast<WPARAM>(row), 0);
    }
}

// Acts only during a drag, when HitTest answers the drag's mode. Shift plus more than 3 pixels of
// movement turns a row press into a row move; that ends TrackClick's loop, and the next move
// message starts PlanGridRowMove.
void PlanGridMouse::MouseMove(PlanGridBase& grid, int hit, POINT screen)
{
    PlanGridLayout& l = grid.Layout();
    if (hit != l.drag.mode || hit == 0) return;
    if (hit == PGHT_ROWHEADER) {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const bool away = std::labs(screen.x - l.drag.reference.x) > 3 || std::labs(screen.y - l.drag.reference.y) > 3;
        if (shift && away) l.drag.mode = PGHT_ROWMOVE;
    } else if (hit == PGHT_ROWMOVE && l.drag.subject > 0) {
        PlanGridRowMove::Begin(grid, l.drag.subject, screen);
    }
}

void PlanGridMouse::ScrollColumns(PlanGridBase& grid, int code, int thumb)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    int wanted = l.firstColumn;
    switch (code) {
    case SB_LINELEFT: --wanted; break;
    case SB_LINERIGHT: ++wanted; break;
    case SB_PAGELEFT: wanted -= l.visibleColumns; break;
    case SB_PAGERIGHT: wanted += l.visibleColumns; break;
    case SB_THUMBTRACK: wanted = thumb; break;
    default: break;
    }
    // Limits line, page and thumb requests alike: with maxFirstColumn 6, a page of 4 from column 5
    // ends at 6. If nothing changes, no message is sent.
    wanted = std::clamp(wanted, 0, l.maxFirstColumn);
    if (wanted == l.firstColumn) return;
    // The notification precedes the change, and its handler may destroy the window, so the grid is
    // checked before the position is set.
    SendMessage(window, PGN_BEFOREHSCROLL, static_cast<WPARAM>(wanted), 0);
    if (!Alive(window, &grid)) return;
    SendMessage(window, PGM_SETFIRSTCOLUMN, static_cast<WPARAM>(wanted), 0);
    if (Alive(window, &grid)) LinkedGridRegistry::Instance().Push(l, PGS_LINKCOLUMNS);
}

void PlanGridMouse::ScrollRows(PlanGridBase& grid, int code, int thumb)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    // The two lambdas need current first lines and leaves, which edits since the last relayout may
    // have left stale.
    l.EnsureFirstLines();
    l.RebuildLeaves();
    // Steps go from leaf to leaf, not line to line. With leaves starting at 0, 3 and 5, up from 5
    // gives 3 and down from 3 gives 5; at either end the outermost leaf is the answer.
    auto lineUp = [&] {
        int line = 0;
        for (const PlanGridRow* leaf : l.leaves)
            if (leaf->firstLine < l.firstRow) line = leaf->firstLine;
        return line;
    };
    auto lineDown = [&] {
        for (const PlanGridRow* leaf : l.leaves)
            if (leaf->firstLine > l.firstRow) return leaf->firstLine;
        return l.leaves.empty() ? 0 : l.leaves.back()->firstLine;
    };
    int wanted = l.firstRow;
    switch (code) {
    case SB_LINEUP: wanted = lineUp(); break;
    case SB_LINEDOWN: wanted = lineDown(); break;
    case SB_PAGEUP: wanted -= l.visibleLines; break;
    case SB_PAGEDOWN: wanted += l.visibleLines; break;
    case SB_THUMBTRACK:
        // Only the thumb's direction counts: each track message moves one leaf towards it, so the
        // view starts at a leaf and not inside one.
        if (thumb > l.firstRow) wanted = lineDown();
        else if (thumb < l.firstRow) wanted = lineUp();
        break;
    default: break;
    }
    wanted = std::clamp(wanted, 0, l.maxFirstRow);
    if (wanted == l.firstRow) return;
    SendMessage(window, PGN_BEFOREVSCROLL, static_cast<WPARAM>(wanted), 0);
    if (!Alive(window, &grid)) return;
    SendMessage(window, PGM_SETFIRSTROW, static_cast<WPARAM>(wanted), 0);
    if (Alive(window, &grid)) LinkedGridRegistry::Instance().Push(l, PGS_LINKROWS);
}

// Answers true when the message is dealt with and its result is set; false leaves it to the
// caller.
bool PlanGridMouse::Handle(PlanGridBase& grid, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const HWND window = grid.Window();
    PlanGridLayout& l = grid.Layout();
    // Holds a hit code only for the WM_NC button and move messages; the other cases read wParam
    // themselves.
    const int hit = static_cast<int>(static_cast<LONG_PTR>(wParam));
    *result = 0;
    switch (message) {
    case WM_NCHITTEST: *result = HitTest(grid, Screen(lParam)); return true;
    case WM_SETCURSOR: {
        // The hit code is a signed 16-bit value; without the cast to short, HTERROR (-2) would
        // read as 65534.
        const int code = static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam)));
        HCURSOR cursor = nullptr;
        if (code == HTCLIENT || code == PGHT_COLHEADER || code == PGHT_ROWHEADER)
            cursor = LoadCursor(nullptr, IDC_ARROW);
        else if (code == PGHT_COLUMNBORDER || code == PGHT_LEVELBORDER)
            cursor = PlanGridIcons::ColumnSizeCursor() ? PlanGridIcons::ColumnSizeCursor() : LoadCursor(nullptr, IDC_SIZEWE);
        else if (code == PGHT_ROWBORDER || code == PGHT_HEADERBORDER)
            cursor = PlanGridIcons::RowSizeCursor() ? PlanGridIcons::RowSizeCursor() : LoadCursor(nullptr, IDC_SIZENS);
        // Codes without a cursor of their own, such as the window frame, get the default one.
        if (!cursor) {
            *result = DefWindowProc(window, message, wParam, lParam);
            return true;
        }
        SetCursor(cursor);
        *result = TRUE;
        return true;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        // The default handling runs first, while the window surely exists; ButtonDown can pump
        // messages for a whole drag and return after the window is gone.
        DefWindowProc(window, message, wParam, lParam);
        ButtonDown(grid, message, hit, Screen(lParam));
        return true;
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
        DefWindowProc(window, message, wParam, lParam);
        ButtonUp(grid, message, hit, Screen(lParam));
        return true;
    case WM_NCMOUSEMOVE:
        DefWindowProc(window, message, wParam, lParam);
        MouseMove(grid, hit, Screen(lParam));
        return true;
    case WM_HSCROLL:
        // The position travels in the high word, so a tracked thumb is limited to 16 bits.
        ScrollColumns(grid, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return true;
    case WM_VSCROLL:
        ScrollRows(grid, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return true;
    case WM_KEYDOWN: {
        // Arrow and page keys are sent on as scroll messages with the child's handle in lParam, as
        // a scroll-bar control would send them, so keys and bars share one path.
        const HWND horizontal = GetDlgItem(window, 0);
        const HWND vertical = GetDlgItem(window, 1);
        switch (static_cast<int>(wParam)) {
        case VK_ESCAPE:
            // Without a drag, Escape falls through to the default handling.
            if (l.drag.mode == 0) break;
            SendMessage(window, WM_CANCELMODE, 0, 0);
            return true;
        case VK_PRIOR: SendMessage(window, WM_VSCROLL, SB_PAGEUP, reinterpret_cast<LPARAM>(vertical)); return true;
        case VK_NEXT: SendMessage(window, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(vertical)); return true;
        case VK_UP: SendMessage(window, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(vertical)); return true;
        case VK_DOWN: SendMessage(window, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(vertical)); return true;
        case VK_LEFT: SendMessage(window, WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(horizontal)); return true;
        case VK_RIGHT: SendMessage(window, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(horizontal)); return true;
        default: break;
        }
        *result = DefWindowProc(window, message, wParam, lParam);
        return true;
    }
    case WM_CANCELMODE:
        ClipCursor(nullptr);
        // This ends a running TrackClick or SizeDrag loop at its next test; the loop then restores
        // the selection or removes its line itself.
        l.drag.mode = 0;
        // Cleared so that SizeDrag leaves before it sends a size message.
        l.drag.moved = false;
        *result = DefWindowProc(window, message, wParam, lParam);
        return true;
    default: return false;
    }
}
