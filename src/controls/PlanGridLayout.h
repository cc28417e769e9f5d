#pragma once

#include "controls/PlanGridColumn.h"
#include "controls/PlanGridDragState.h"
#include "controls/PlanGridRow.h"

#include <memory>
#include <vector>

// All geometry and content of one grid: the row tree, the columns, the header and cell rectangles and the
// scroll limits. It knows no window beyond its handle; the grid object repaints and moves scroll bars.
class PlanGridLayout {
public:
    PlanGridLayout(HWND window, DWORD style);
    PlanGridLayout(const PlanGridLayout&) = delete;
    PlanGridLayout& operator=(const PlanGridLayout&) = delete;
    ~PlanGridLayout();

    // Adds each scroll style's counterpart (WS_HSCROLL and PGS_HSCROLL, WS_VSCROLL and PGS_VSCROLL).
    static DWORD NormaliseStyle(DWORD style);

    // Rows: index 0 is the root; null for an index that names no row.
    PlanGridRow* Row(int index) const;
    PlanGridRow* Root() const { return rows[0].get(); }
    int Lines(const PlanGridRow& row) const;
    int TotalLines() const { return Lines(*Root()); }
    void EnsureFirstLines();
    void RecomputeFirstLines();
    void RebuildLeaves();
    // Answers the new index, 0 when the parent names no row.
    int AddRow(int parent, LPARAM data);
    bool DeleteRow(int index);
    bool MakeChildRow(int index, int parent);
    bool MoveRowAfter(int index, int target);
    void Reset();
    static bool IsAncestor(const PlanGridRow* ancestor, const PlanGridRow* row);

    PlanGridColumn* Column(int index) const;
    int ColumnCount() const { return static_cast<int>(columns.size()); }
    int AddColumn(LPARAM data);
    bool DeleteColumn(int index);

    // Steps 1 to 6 of the relayout: headers, cell area, scroll-bar space and scroll limits.
    void Relayout();
    // A row's header cell in client coordinates; false for the root, an empty slot or a row that ends
    // above the first visible line.
    bool RowRect(int index, RECT* rect);
    int RowAtPoint(POINT point);
    // Right and bottom edges of the part of the cell area that has columns and rows.
    LONG UsedRight() const;
    LONG UsedBottom() const;

    RECT client{0, 0, 10000, 10000};
    HFONT font = nullptr;
    HWND window;
    DWORD style;
    RECT rowHeader{0, 20, 30, 10000};
    std::vector<std::unique_ptr<PlanGridRow>> rows;
    std::vector<PlanGridRow*> leaves;
    int levelCount = 0;
    int levelWidth = 70;
    int minLevelWidth;
    int rowHeight = 20;
    int minRowHeight;
    int firstRow = 0;
    int maxFirstRow = 0;
    RECT colHeader{30, 0, 10000, 20};
    std::vector<std::unique_ptr<PlanGridColumn>> columns;
    int columnWidth = 70;
    int minColumnWidth;
    int headerHeight = 20;
    int minHeaderHeight;
    int firstColumn = 0;
    int maxFirstColumn = 0;
    RECT cells{};
    PlanGridDragState drag;
    bool linesStale = false;
    int visibleColumns = 1;
    int visibleLines = 0;

private:
    void Detach(PlanGridRow& row);
    void Renumber(PlanGridRow& row, int level);
    void RecomputeLevelCount();
    void AssignFirstLines(PlanGridRow& row, int first);
    void CollectLeaves(const PlanGridRow& row);
    void Discard(PlanGridRow& row);
    int ComputeMaxFirstRow();
};
