#pragma once

#include "platform/win/base/WinTypes.h"

class PlanGridItemFunctor;

// The operations through which views, pictures, scenarios and printouts drive a plan grid: one per grid
// message, and conversions between client, cell and row coordinates built on them. Rows and columns are
// indexes; rectangles and points are changed in place. Missing rows and columns answer 0 (or -1 for row
// lines), as the grid does.
class IPlanGrid
{
public:
    virtual ~IPlanGrid() = default;

    virtual int GetRowLevelCount() = 0;
    virtual int GetColumnCount() = 0;
    virtual int GetRowLineCount() = 0;
    virtual int GetCellAreaRect(RECT& rect) = 0;
    // The part of the cell area that rows and columns cover; answers its bottom.
    virtual LONG GetUsedCellRect(RECT& rect) = 0;
    virtual int GetRowLineExtent(int row, RECT& rect) = 0;
    virtual int ClientToCellRect(RECT& rect) = 0;
    virtual int ClientToCell(POINT& point) = 0;
    virtual int CellToClientRect(RECT& rect) = 0;
    virtual int CellToClient(POINT& point) = 0;
    virtual int ClientToRowRect(RECT& rect) = 0;
    virtual int ClientToRow(POINT& point) = 0;
    virtual int RowToClientRect(int row, RECT& rect) = 0;
    virtual int RowToClient(int row, POINT& point) = 0;
    virtual int RowToCellRect(int row, RECT& rect) = 0;
    virtual int RowToCell(int row, POINT& point) = 0;
    virtual int CellToRowRect(RECT& rect) = 0;
    virtual int CellToRow(POINT& point) = 0;
    virtual int AppendColumn(LPARAM data) = 0;
    virtual int AddColumn(LPARAM data) = 0;
    virtual int DeleteColumn(int column) = 0;
    virtual LPARAM SetColumnData(int column, LPARAM data) = 0;
    virtual LPARAM GetColumnData(int column) = 0;
    virtual int SetColumnSelected(int column, int selected) = 0;
    virtual int IsColumnSelected(int column) = 0;
    virtual int SetColumnWidth(int width) = 0;
    virtual int GetColumnWidth() = 0;
    virtual int SetColumnHeaderHeight(int height) = 0;
    virtual int GetColumnHeaderHeight() = 0;
    virtual int SetFirstColumn(int column) = 0;
    virtual int GetFirstColumn() = 0;
    virtual int InsertRow(int parent, LPARAM data) = 0;
    virtual int AddRow(int parent, LPARAM data) = 0;
    virtual int AddTopRow(LPARAM data) = 0;
    virtual int AppendTopRow(LPARAM data) = 0;
    virtual int DeleteRow(int row) = 0;
    virtual LPARAM SetRowData(int row, LPARAM data) = 0;
    virtual LPARAM GetRowData(int row) = 0;
    virtual int SetRowSelected(int row, int selected) = 0;
    virtual int IsRowSelected(int row) = 0;
    virtual int SetRowLevelWidth(int width) = 0;
    virtual int GetRowLevelWidth() = 0;
    virtual int SetRowHeight(int height) = 0;
    virtual int GetRowHeight() = 0;
    virtual int SetFirstRow(int line) = 0;
    virtual int GetFirstRow() = 0;
    virtual int SetRowLines(int row, int lines) = 0;
    virtual int GetRowLines(int row) = 0;
    // The add-item drag of kind 0; answers the drop result.
    virtual int BeginAddItem(LPARAM payload) = 0;
    virtual int StartAddItem(int kind, LPARAM payload) = 0;
    virtual int EnumRows(PlanGridItemFunctor& functor) = 0;
};
