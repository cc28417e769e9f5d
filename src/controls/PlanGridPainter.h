#pragma once

#include "platform/win/base/WinTypes.h"

class PlanGridBase;
struct PlanGridRow;
struct PlanGridColumn;

// How a grid paints itself: the regions in order, the standard header cells, and the WM_DRAWITEM
// protocol by which the host paints the cells.
class PlanGridPainter {
public:
    // WM_PAINT, the default WM_DRAWITEM and "plangrid::internal".
    static bool Handle(PlanGridBase& grid, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    static void Paint(PlanGridBase& grid, HDC dc);
    static void PaintRowHeaderCell(PlanGridBase& grid, HDC dc, const PlanGridRow& row, const RECT& cell);
    static void PaintColumnHeaderCell(PlanGridBase& grid, HDC dc, const PlanGridColumn& column, const RECT& cell);
    // The header cell of a new item being dragged in: WM_DRAWITEM kind 2 with item −1, then the frame.
    static void PaintNewItemCell(PlanGridBase& grid, HDC dc, const RECT& cell, LPARAM payload);
    static void Frame(HDC dc, const RECT& cell, bool pressed);
    static void FillFace(HDC dc, const RECT& area);
    static void SendDrawItem(PlanGridBase& grid, HDC dc, UINT kind, const RECT& item, UINT id, UINT state,
                             LPARAM data);

private:
    static bool Needs(const PlanGridBase& grid, const RECT& area);
    static LONG DrawRows(PlanGridBase& grid, HDC dc, const PlanGridRow& parent, LONG left, LONG top, int skip);
    static void DrawRow(PlanGridBase& grid, HDC dc, const PlanGridRow& row, const RECT& band, int skip);
    static void ContinuesAbove(HDC dc, const RECT& cell, bool selected);
    static void PaintIntoDC(PlanGridBase& grid, HDC dc, const PAINTSTRUCT& size);
    static void DefaultDrawItem(PlanGridBase& grid, const DRAWITEMSTRUCT& item);
};
