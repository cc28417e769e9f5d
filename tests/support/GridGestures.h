#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

// Mouse gestures over the cells of a plan view, as a person makes them.
namespace grid_gestures
{
// A point near the top of the cell of the day column and row line, clear of the bars.
template <class View> POINT Cell(View& view, int column, int line)
{
    RECT cells{};
    view.GetCellAreaRect(cells);
    return POINT{cells.left + (column - view.GetFirstColumn()) * view.GetColumnWidth() + 10,
                 cells.top + (line - view.GetFirstRow()) * view.GetRowHeight() + 3};
}

// A press at one point, moves by way of the middle to the other and the release there: a rubber
// band from an empty cell, or the drag of the selection pressed.
template <class View> void PressMoveRelease(View& view, POINT from, POINT to)
{
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, from);
    SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, from);
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, to);
    SimulateMouse(view.m_hWnd, WM_LBUTTONUP, to);
    RunPendingMessages();
}
} // namespace grid_gestures
