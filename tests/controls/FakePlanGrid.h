/*
 * Stands in for a real grid where drawing code needs only the column width and the first visible
 * column. A test writes the two public fields, and the matching getters hand them on at the next
 * call. The other methods satisfy the interface by returning 0 and do nothing with their
 * arguments.
 */
#pragma once

#include "controls/IPlanGrid.h"

// A grid that answers only its column width and first visible column; everything else is 0.
class FakePlanGrid : public IPlanGrid
{
public:
    // Pixels per column. Tests set it directly, even to 0.
    int columnWidth = 100;
    // Index of the leftmost visible column, so a value of 3 means that three columns are scrolled
    // out of view.
    int firstColumn = 0;

    int GetRowLevelCount() override { return 0; }
    int GetColumnCount() override { return 0; }
    int GetRowLineCount() override { return 0; }
    // The rectangle is left as the caller passed it, as are the points and rectangles in the
    // conversions below.
    int GetCellAreaRect(RECT&) override { return 0; }
    LONG GetUsedCellRect(RECT&) override { return 0; }
    int GetRowLineExtent(int, RECT&) override { return 0; }
    int ClientToCellRect(RECT&) override { return 0; }
    int ClientToCell(POINT&) override { return 0; }
    int CellToClientRect(RECT&) override { return 0; }
    int CellToClient(POINT&) override { return 0; }
    int ClientToRowRect(RECT&) override { return 0; }
    int ClientToRow(POINT&) override { return 0; }
    int RowToClientRect(int, RECT&) override { return 0; }
    int RowToClient(int, POINT&) override { return 0; }
    int RowToCellRect(int, RECT&) override { return 0; }
    int RowToCell(int, POINT&) override { return 0; }
    int CellToRowRect(RECT&) override { return 0; }
    int CellToRow(POINT&) override { return 0; }
    int AppendColumn(LPARAM) override { return 0; }
    int AddColumn(LPARAM) override { return 0; }
    int DeleteColumn(int) override { return 0; }
    // Nothing is stored, so GetColumnData still answers 0 afterwards.
    LPARAM SetColumnData(int, LPARAM) override { return 0; }
    LPARAM GetColumnData(int) override { return 0; }
    int SetColumnSelected(int, int) override { return 0; }
    int IsColumnSelected(int) override { return 0; }
    // Does not touch columnWidth. Only writing the field changes what GetColumnWidth returns.
    int SetColumnWidth(int) override { return 0; }
    int GetColumnWidth() override { return columnWidth; }
    int SetColumnHeaderHeight(int) override { return 0; }
    int GetColumnHeaderHeight() override { return 0; }
    // Likewise leaves firstColumn alone.
    int SetFirstColumn(int) override { return 0; }
    int GetFirstColumn() override { return firstColumn; }
    int InsertRow(int, LPARAM) override { return 0; }
    int AddRow(int, LPARAM) override { return 0; }
    int AddTopRow(LPARAM) override { return 0; }
    int AppendTopRow(LPARAM) override { return 0; }
    int DeleteRow(int) override { return 0; }
    LPARAM SetRowData(int, LPARAM) override { return 0; }
    LPARAM GetRowData(int) override { return 0; }
    int SetRowSelected(int, int) override { return 0; }
    int IsRowSelected(int) override { return 0; }
    int SetRowLevelWidth(int) override { return 0; }
    int GetRowLevelWidth() override { return 0; }
    int SetRowHeight(int) override { return 0; }
    int GetRowHeight() override { return 0; }
    int SetFirstRow(int) override { return 0; }
    int GetFirstRow() override { return 0; }
    int SetRowLines(int, int) override { return 0; }
    int GetRowLines(int) override { return 0; }
    int BeginAddItem(LPARAM) override { return 0; }
    int StartAddItem(int, LPARAM) override { return 0; }
    // Never calls the functor, so the grid acts as one without rows.
    int EnumRows(PlanGridItemFunctor&) override { return 0; }
};
