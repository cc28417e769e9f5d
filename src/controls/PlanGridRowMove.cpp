/*
 * Runs the dragging of a row by its header as a modal message loop. Begin checks that the press
 * lies on the header's first visible line, and Run then moves a ghost picture with the cursor
 * until the key is released or the drag mode changes. DropTest turns the ghost's position into a
 * drop result that the host may refuse, and AutoScroll posts scroll messages that the loop picks
 * up. Hosts can destroy the grid while handling a message, so Run checks Alive before using its
 * state again at several points.
 */
#include "controls/PlanGridRowMove.h"

#include "controls/LinkedGridRegistry.h"
#include "controls/PlanGridBase.h"
#include "controls/PlanGridMessages.h"
#include "controls/PlanGridPainter.h"
#include "controls/RowDragQuery.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/Window.h"

#include <algorithm>

namespace {
// Compares the pointer without following it, so it can be called after the grid is gone. The
// second test catches a window that no longer belongs to this grid.
bool Alive(HWND window, const PlanGridBase* grid)
{
    return IsWindow(window) && PlanGridBase::FromWindow(window) == grid;
}

// Translates a DropTest result into the code the host sees. Codes 1 and 2 are left out because Run
// uses them for the start and end of a drag.
int QueryCode(int result)
{
    switch (result) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 5;
    case 4: return 6;
    default: return 0;
    }
}
} // namespace

// Results: 0 is the row itself, 1 top level, 2 child of the target, 3 after the target, 4 delete,
// 5 no drop. target is nonzero just for 2 and 3.
void PlanGridRowMove::DropTest(PlanGridBase& grid, int dragged, const RECT& ghost, int* result, int* target)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    POINT topLeft{ghost.left, ghost.top};
    POINT bottomRight{ghost.right, ghost.bottom};
    ScreenToClient(window, &topLeft);
    ScreenToClient(window, &bottomRight);
    // Two points, about a quarter of the height from the top and bottom, probe the rows. A ghost
    // from y 40 to 60 gives q 5 and probes at 46 and 54. Both in one row means a drop into it; two
    // different rows mean a drop after the upper one.
    const LONG q = (bottomRight.y - topLeft.y) / 4;
    const POINT p1{topLeft.x, topLeft.y + q + 1};
    const POINT p2{topLeft.x, bottomRight.y - q - 1};
    const int f = l.RowAtPoint(p1);
    const int e = l.RowAtPoint(p2);
    const PlanGridRow* row = l.Row(dragged);
    int answer = 5;
    int over = 0;
    if (f > 0 || e > 0) {
        if (f == 0 || e == 0 || f == e) {
            over = f ? f : e;
            // A row must not become a child of its own descendant, which would cut the branch off
            // from the tree.
            answer = over == dragged ? 0 : (!PlanGridLayout::IsAncestor(row, l.Row(over)) ? 2 : 5);
        } else {
            over = f;
            answer = f == dragged ? 0 : (!PlanGridLayout::IsAncestor(row, l.Row(f)) ? 3 : 5);
        }
    } else if (l.rowHeader.top < p1.y && p2.y < l.rowHeader.bottom) {
        const LONG edge = l.rowHeader.right ? l.rowHeader.right : 20;
        // Beside the rows, the ghost's left edge decides: within the header it means top level,
        // outside it means delete.
        answer = (2 < topLeft.x && topLeft.x < edge) ? 1 : 4;
    }
    // A new item has no place yet, so dropping it on itself puts it at top level, and there is
    // nothing to delete.
    if (row && row->newItem) {
        if (answer == 0) answer = 1;
        else if (answer == 4) answer = 5;
    }
    if (answer == 0 || answer == 5 || answer == 1 || answer == 4) over = 0;
    if (answer != 0 && answer != 5) {
        RowDragQuery query{QueryCode(answer), dragged, over};
        if (!SendMessage(window, PGN_ROWDRAGQUERY, static_cast<WPARAM>(query.code), reinterpret_cast<LPARAM>(&query))) {
            answer = 5;
            over = 0;
        }
    }
    *result = answer;
    *target = over;
}

// Returns the delay in milliseconds until the next check, or 0 when the cursor is beside the
// header column. With the header top at 20, y 18 scrolls up at the slow pace of 100, and y 14 at
// the fast pace of 10.
int PlanGridRowMove::AutoScroll(PlanGridBase& grid)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    if (cursor.x < 0 || cursor.x >= l.rowHeader.right) return 0;
    const LPARAM bar = reinterpret_cast<LPARAM>(GetDlgItem(window, 1));
    if (cursor.y < l.rowHeader.top + 5 && l.firstRow > 0) {
        // Posted, not sent, so that Run's loop meets the message and can hide the ghost before the
        // rows move.
        PostMessage(window, WM_VSCROLL, SB_LINEUP, bar);
        return cursor.y < l.rowHeader.top - 5 ? 10 : 100;
    }
    if (cursor.y > l.rowHeader.bottom - 5 && l.firstRow < l.maxFirstRow) {
        PostMessage(window, WM_VSCROLL, SB_LINEDOWN, bar);
        return cursor.y > l.rowHeader.bottom + 5 ? 10 : 100;
    }
    return 100;
}

void PlanGridRowMove::Begin(PlanGridBase& grid, int row, POINT screen)
{
    PlanGridLayout& l = grid.Layout();
    RECT cell;
    if (!l.RowRect(row, &cell)) return;
    RECT visible;
    IntersectRect(&visible, &cell, &l.rowHeader);
    // A row with children can be many lines high; the ghost and the press area are limited to one.
    visible.bottom = std::min<LONG>(visible.bottom, visible.top + l.rowHeight);
    POINT a{visible.left, visible.top};
    POINT b{visible.right, visible.bottom};
    ClientToScreen(grid.Window(), &a);
    ClientToScreen(grid.Window(), &b);
    const RECT onScreen{a.x, a.y, b.x, b.y};
    if (PtInRect(&onScreen, screen)) Run(grid, row, onScreen);
}

void PlanGridRowMove::Run(PlanGridBase& grid, int row, const RECT& cell)
{
    PlanGridLayout& l = grid.Layout();
    const HWND window = grid.Window();
    RowDragQuery begin{1, row, 0};
    if (!SendMessage(window, PGN_ROWDRAGQUERY, 1, reinterpret_cast<LPARAM>(&begin))) return;
    if (!Alive(window, &grid)) return;
    POINT cursor;
    GetCursorPos(&cursor);
    // The key stored earlier is carried over, because the loop below polls it to learn when the
    // drag ends.
    l.drag = PlanGridDragState{PGHT_ROWMOVE, l.drag.key, cursor, cursor, 1, row, false};
    RECT ghostRect = cell;
    PlanGridGhost& ghost = grid.ghost;
    if (HDC picture = ghost.Begin(ghostRect)) {
        HGDIOBJ font = SelectObject(picture, l.font ? l.font : GetStockObject(ANSI_VAR_FONT));
        const RECT local{0, 0, cell.right - cell.left, cell.bottom - cell.top};
        if (const PlanGridRow* dragged = l.Row(row)) {
            // The ghost is drawn from a copy, so clearing the highlight gives it a normal header
            // instead of a black cell and leaves the row untouched.
            PlanGridRow look = *dragged;
            look.highlight = 0;
            look.children.clear();
            PlanGridPainter::PaintRowHeaderCell(grid, picture, look, local);
        }
        SelectObject(picture, font);
    }
    // The reply is kept and handed back after the drag to restore the former highlight.
    const LRESULT highlight = SendMessage(window, PGM_SETROWHIGHLIGHT, static_cast<WPARAM>(row), 1);
    UpdateWindow(window);
    int result = 0;
    int target = 0;
    int marked = 0;
    DropTest(grid, row, ghostRect, &result, &target);
    ghost.Show(result);
    SetCapture(window);
    SetTimer(window, 1, 100, nullptr);

    MSG msg;
    while (Alive(window, &grid) && l.drag.mode == PGHT_ROWMOVE && (GetAsyncKeyState(l.drag.key) & 0x8000)) {
        // Without a message the loop goes round at once and polls the key again.
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == 1) {
            const int interval = AutoScroll(grid);
            // Setting timer 1 again replaces its interval, which changes the scrolling pace.
            SetTimer(window, 1, static_cast<UINT>(interval ? interval : 100), nullptr);
        }
        const LONG dx = msg.pt.x - l.drag.reference.x;
        const LONG dy = msg.pt.y - l.drag.reference.y;
        if (dx != 0 || dy != 0) {
            l.drag.previous = l.drag.reference;
            l.drag.reference = msg.pt;
            l.drag.moved = true;
            ghost.Hide();
            ghost.MoveBy(dx, dy);
            OffsetRect(&ghostRect, dx, dy);
            DropTest(grid, row, ghostRect, &result, &target);
            if (target != marked) {
                SendMessage(window, PGM_SETROWSEL, static_cast<WPARAM>(target), 1);
                SendMessage(window, PGM_SETROWSEL, static_cast<WPARAM>(marked), 0);
                UpdateWindow(window);
                marked = target;
            }
            ghost.Show(result);
        }
        // The rows shift under a ghost that stands still, so the target is worked out again. The
        // message is already dispatched here, hence the continue.
        if (msg.message == WM_VSCROLL) {
            ghost.Hide();
            DispatchMessage(&msg);
            if (!Alive(window, &grid)) break;
            DropTest(grid, row, ghostRect, &result, &target);
            ghost.Show(result);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (!Alive(window, &grid)) return;
    KillTimer(window, 1);
    ghost.End();
    ReleaseCapture();
    SendMessage(window, PGM_SETROWHIGHLIGHT, static_cast<WPARAM>(row), highlight);
    // Read before the state is reset. A press without movement changes no rows.
    const bool moved = l.drag.moved;
    l.drag = PlanGridDragState{};
    if (moved) {
        // Tested once more at the final position, which also asks the host again. Results 0 and 5
        // fall through to default and leave the tree as it is.
        DropTest(grid, row, ghostRect, &result, &target);
        switch (result) {
        case 1: SendMessage(window, PGM_MAKECHILDROW, static_cast<WPARAM>(row), 0); break;
        case 2: SendMessage(window, PGM_MAKECHILDROW, static_cast<WPARAM>(row), target); break;
        case 3: SendMessage(window, PGM_MOVEROWAFTER, static_cast<WPARAM>(row), target); break;
        case 4: SendMessage(window, PGM_DELETEROW, static_cast<WPARAM>(row), 0); break;
        default: break;
        }
        // The host may have closed the grid during the change, and l would then be gone.
        if (!Alive(window, &grid)) return;
        LinkedGridRegistry::Instance().Push(l, PGS_LINKROWS);
    }
    SendMessage(window, PGM_SETROWSEL, static_cast<WPARAM>(marked), 0);
    RowDragQuery end{2, row, 0};
    SendMessage(window, PGN_ROWDRAGQUERY, 2, reinterpret_cast<LPARAM>(&end));
}
