#pragma once

#include "controls/CPlanGridWnd.h"
#include "controls/PlanGridItemFunctor.h"

#include <functional>
#include <string>
#include <vector>

// A grid window host that records its hooks and the operation messages that pass its window, and
// accepts add-item drags of one kind when told to.
class GridHost : public CPlanGridWnd
{
public:
    std::vector<std::string> hooks;
    std::vector<UINT> messages;
    int acceptKind = -1;
    bool refuseRowMoves = false;
    int initGrids = 0;
    bool visibleAtInit = true;
    // Runs instead of the grid for a message when it answers true.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT*)> intercept;

    // The data words of the rows, depth first.
    std::vector<LPARAM> Rows();

protected:
    void InitGrid() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnColumnWidthChanging(int width) override { Note("width changing", width, GetColumnWidth()); }
    void OnColumnWidthChanged(int width) override { Note("width changed", width, GetColumnWidth()); }
    void OnFirstColumnChanging(int column) override
    {
        Note("first column changing", column, GetFirstColumn());
    }
    void OnFirstColumnChanged(int column) override { Note("first column changed", column, GetFirstColumn()); }
    void OnColumnsScrolled(int column) override { Note("columns scrolled", column, GetFirstColumn()); }
    void OnFirstRowChanging(int line) override { Note("first row changing", line, GetFirstRow()); }
    void OnFirstRowChanged(int line) override { Note("first row changed", line, GetFirstRow()); }
    void OnRowsScrolled(int line) override { Note("rows scrolled", line, GetFirstRow()); }
    void OnColumnHeaderLButtonDown(int column) override { Note("column down", column); }
    void OnRowHeaderRButtonUp(int row) override { Note("row right up", row); }
    void OnDeleteRow(int row) override;
    LRESULT OnMakeChildRow(int row, int parent) override;
    LRESULT OnMoveRowAfter(int row, int target) override;
    LRESULT OnRowDragQuery(int code, RowDragQuery* query) override;
    LRESULT OnCanAddItem(int kind) override;
    LRESULT OnGetAddItemData(LPARAM payload) override;
    void OnReleaseAddItemData(LPARAM data) override;

private:
    void Note(const std::string& what, int value);
    void Note(const std::string& what, int value, int seen);
};

class CollectRowData : public PlanGridItemFunctor
{
public:
    int operator()(LPARAM data) override
    {
        seen.push_back(data);
        return 0;
    }
    std::vector<LPARAM> seen;
};
