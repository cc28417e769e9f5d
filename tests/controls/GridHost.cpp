/*
 * Turns the grid's virtual calls and window messages into lists that a test can compare. Overrides
 * write a line through Note and then mostly pass the call on to CPlanGridWnd, while the public
 * flags make some of them answer differently. WindowProc records first and then lets intercept
 * answer in place of the grid.
 */
#include "GridHost.h"

#include "controls/PlanGridMessages.h"
#include "platform/win/windows/Window.h"

std::vector<LPARAM> GridHost::Rows()
{
    CollectRowData rows;
    EnumRows(rows);
    return rows.seen;
}

void GridHost::InitGrid()
{
    ++initGrids;
    visibleAtInit = IsWindowVisible(m_hWnd) != 0;
}

LRESULT GridHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) messages.push_back(message);
    LRESULT answer = 0;
    if (intercept && intercept(message, wParam, lParam, &answer)) return answer;
    return CPlanGridWnd::WindowProc(message, wParam, lParam);
}

void GridHost::Note(const std::string& what, int value)
{
    hooks.push_back(what + " " + std::to_string(value));
}

void GridHost::Note(const std::string& what, int value, int seen)
{
    // The second number is the grid's state at the time of the call: value 5 with seen 3 ends in
    // "5 at 3".
    hooks.push_back(what + " " + std::to_string(value) + " at " + std::to_string(seen));
}

void GridHost::OnDeleteRow(int row)
{
    // The row's data word is read before the base class handles the deletion.
    Note("delete row", row, static_cast<int>(GetRowData(row)));
    CPlanGridWnd::OnDeleteRow(row);
}

LRESULT GridHost::OnMakeChildRow(int row, int parent)
{
    // The target stands in the text and the moved row comes last: row 5 under parent 2 gives "make
    // child of 2 5".
    Note("make child of " + std::to_string(parent), row);
    return refuseRowMoves ? 0 : CPlanGridWnd::OnMakeChildRow(row, parent);
}

LRESULT GridHost::OnMoveRowAfter(int row, int target)
{
    Note("move after " + std::to_string(target), row);
    return refuseRowMoves ? 0 : CPlanGridWnd::OnMoveRowAfter(row, target);
}

LRESULT GridHost::OnRowDragQuery(int code, RowDragQuery* query)
{
    if (code == 1 || code == 2) Note("drag query", code);
    (void)query;
    return CPlanGridWnd::OnRowDragQuery(code, query);
}

LRESULT GridHost::OnCanAddItem(int kind)
{
    return kind == acceptKind ? 1 : CPlanGridWnd::OnCanAddItem(kind);
}

LRESULT GridHost::OnGetAddItemData(LPARAM payload)
{
    Note("get data", static_cast<int>(payload));
    // The offset tells data from payload: payload 7 is noted as 7 and answered as 1007.
    return payload + 1000;
}

void GridHost::OnReleaseAddItemData(LPARAM data)
{
    Note("release", static_cast<int>(data));
}
