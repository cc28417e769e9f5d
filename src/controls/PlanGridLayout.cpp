/*
 * Keeps the row tree and the columns and derives first lines, leaves, rectangles and scroll limits
 * from them. Edits to the rows renumber the lines or mark them stale; Relayout must follow before
 * the leaves, header edges and scroll limits fit the new content. The vector rows owns the rows by
 * index, while parent, children and leaves are plain pointers to them, so a row has to leave its
 * parent's list before it is freed. An index stays with its row until Reset: deletion empties the
 * slot and shifts nothing.
 */
#include "controls/PlanGridLayout.h"

#include "controls/LinkedGridRegistry.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"

#include <algorithm>

PlanGridLayout::PlanGridLayout(HWND window, DWORD style)
    : window(window), style(NormaliseStyle(style)), minLevelWidth(GetSystemMetrics(SM_CXVSCROLL)),
      minRowHeight(GetSystemMetrics(SM_CYHSCROLL)), minColumnWidth(GetSystemMetrics(SM_CXVSCROLL)),
      minHeaderHeight(GetSystemMetrics(SM_CYVSCROLL))
{
    auto root = std::make_unique<PlanGridRow>();
    // Zero lines, so that an empty grid, where the root itself counts as a leaf, has no lines in
    // total.
    root->lines = 0;
    rows.push_back(std::move(root));
}

PlanGridLayout::~PlanGridLayout()
{
    // The registry hands out plain layout pointers, which must not outlast this object.
    LinkedGridRegistry::Instance().Remove(this);
}

// A bit left set brings its partner back, so both must be cleared to drop a scroll bar.
DWORD PlanGridLayout::NormaliseStyle(DWORD value)
{
    if (value & WS_HSCROLL) value |= PGS_HSCROLL;
    if (value & WS_VSCROLL) value |= PGS_VSCROLL;
    if (value & PGS_HSCROLL) value |= WS_HSCROLL;
    if (value & PGS_VSCROLL) value |= WS_VSCROLL;
    return value;
}

PlanGridRow* PlanGridLayout::Row(int index) const
{
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<size_t>(index)].get();
}

int PlanGridLayout::Lines(const PlanGridRow& row) const
{
    if (row.children.empty()) return row.lines;
    int sum = 0;
    for (const PlanGridRow* child : row.children)
        sum += Lines(*child);
    return sum;
}

// A parent starts on the same line as its first child. With A holding leaves of 2 and 1 lines,
// followed by a leaf B, the first lines are A 0, its leaves 0 and 2, and B 3.
void PlanGridLayout::AssignFirstLines(PlanGridRow& row, int first)
{
    row.firstLine = first;
    for (PlanGridRow* child : row.children) {
        AssignFirstLines(*child, first);
        first += Lines(*child);
    }
}

void PlanGridLayout::RecomputeFirstLines()
{
    AssignFirstLines(*Root(), 0);
    linesStale = false;
}

void PlanGridLayout::EnsureFirstLines()
{
    if (linesStale) RecomputeFirstLines();
}

// Goes depth first, so the leaves end up in top-to-bottom order, which ComputeMaxFirstRow and the
// row scrolling rely on.
void PlanGridLayout::CollectLeaves(const PlanGridRow& row)
{
    for (PlanGridRow* child : row.children) {
        if (child->children.empty())
            leaves.push_back(child);
        else
            CollectLeaves(*child);
    }
}

void PlanGridLayout::RebuildLeaves()
{
    leaves.clear();
    CollectLeaves(*Root());
}

int PlanGridLayout::AddRow(int parent, LPARAM data)
{
    PlanGridRow* owner = Row(parent);
    if (!owner) return 0;
    auto row = std::make_unique<PlanGridRow>();
    row->parent = owner;
    row->level = owner->level + 1;
    row->index = static_cast<int>(rows.size());
    if (style & PGS_ROWTEXT) {
        row->text = data ? reinterpret_cast<const char*>(data) : "";
        row->ownsData = true;
        // Points into the row's own text, so the text must be set first. The row is on the heap:
        // growth of the vector moves its unique_ptr, not the characters.
        row->data = reinterpret_cast<LPARAM>(row->text.c_str());
    } else {
        row->data = data;
    }
    owner->children.push_back(row.get());
    levelCount = std::max(levelCount, row->level);
    linesStale = true;
    rows.push_back(std::move(row));
    return static_cast<int>(rows.size()) - 1;
}

void PlanGridLayout::Detach(PlanGridRow& row)
{
    if (!row.parent) return;
    auto& siblings = row.parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &row), siblings.end());
    row.parent = nullptr;
}

void PlanGridLayout::Discard(PlanGridRow& row)
{
    for (PlanGridRow* child : std::vector<PlanGridRow*>(row.children))
        Discard(*child);
    rows[static_cast<size_t>(row.index)].reset();
}

bool PlanGridLayout::DeleteRow(int index)
{
    PlanGridRow* row = Row(index);
    if (!row || index == 0) return false;
    // Detaching comes first, or the parent would keep a pointer to the freed row. The leaves are
    // not rebuilt here, so RebuildLeaves must run before they are read again.
    Detach(*row);
    Discard(*row);
    RecomputeFirstLines();
    return true;
}

bool PlanGridLayout::IsAncestor(const PlanGridRow* ancestor, const PlanGridRow* row)
{
    for (const PlanGridRow* r = row ? row->parent : nullptr; r; r = r->parent)
        if (r == ancestor) return true;
    return false;
}

void PlanGridLayout::Renumber(PlanGridRow& row, int level)
{
    row.level = level;
    for (PlanGridRow* child : row.children)
        Renumber(*child, level + 1);
}

void PlanGridLayout::RecomputeLevelCount()
{
    levelCount = 0;
    for (const auto& row : rows)
        if (row) levelCount = std::max(levelCount, row->level);
}

bool PlanGridLayout::MakeChildRow(int index, int parent)
{
    PlanGridRow* row = Row(index);
    PlanGridRow* owner = Row(parent);
    // A row placed under itself or a descendant would form a cycle, on which Lines and the other
    // recursive walks would not end.
    if (!row || !owner || index == 0 || row == owner || IsAncestor(row, owner)) return false;
    Detach(*row);
    owner->children.push_back(row);
    row->parent = owner;
    Renumber(*row, owner->level + 1);
    RecomputeFirstLines();
    RecomputeLevelCount();
    return true;
}

bool PlanGridLayout::MoveRowAfter(int index, int target)
{
    PlanGridRow* row = Row(index);
    PlanGridRow* after = Row(target);
    if (!row || !after || index == 0 || target == 0 || row == after || IsAncestor(row, after)) return false;
    // Detach before the search, since its erase would invalidate a position in the same list:
    // moving A after C in A B C first leaves B C, then gives B C A.
    Detach(*row);
    PlanGridRow* owner = after->parent;
    auto& siblings = owner->children;
    siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, row);
    row->parent = owner;
    Renumber(*row, owner->level + 1);
    RecomputeFirstLines();
    RecomputeLevelCount();
    return true;
}

void PlanGridLayout::Reset()
{
    columns.clear();
    rows.clear();
    leaves.clear();
    auto root = std::make_unique<PlanGridRow>();
    root->lines = 0;
    rows.push_back(std::move(root));
    levelCount = 0;
    firstRow = maxFirstRow = firstColumn = maxFirstColumn = 0;
    linesStale = false;
}

PlanGridColumn* PlanGridLayout::Column(int index) const
{
    if (index < 0 || index >= ColumnCount()) return nullptr;
    return columns[static_cast<size_t>(index)].get();
}

int PlanGridLayout::AddColumn(LPARAM data)
{
    auto column = std::make_unique<PlanGridColumn>();
    column->index = ColumnCount();
    if (style & PGS_COLUMNTEXT) {
        column->text = data ? reinterpret_cast<const char*>(data) : "";
        column->ownsData = true;
        column->data = reinterpret_cast<LPARAM>(column->text.c_str());
    } else {
        column->data = data;
    }
    columns.push_back(std::move(column));
    return ColumnCount() - 1;
}

bool PlanGridLayout::DeleteColumn(int index)
{
    if (!Column(index)) return false;
    columns.erase(columns.begin() + index);
    // Unlike rows, columns close the gap: after deleting 1 out of 0 to 3, the old 2 and 3 become 1
    // and 2.
    for (int i = index; i < ColumnCount(); ++i)
        columns[static_cast<size_t>(i)]->index = i;
    return true;
}

// Walks up from the last leaf while whole leaves fit into visibleLines and answers the first line
// of the topmost one that fits. Leaves of 3, 2 and 2 lines start at 0, 3 and 5; with 5 visible
// lines the last two fit, so the answer is 3. If even the last leaf is too tall, its own first
// line is the limit.
int PlanGridLayout::ComputeMaxFirstRow()
{
    if (leaves.empty()) return 0;
    int budget = visibleLines;
    int answer = leaves.back()->firstLine;
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        const int lines = Lines(**it);
        if (budget < lines) return answer;
        budget -= lines;
        answer = (*it)->firstLine;
    }
    return 0;
}

void PlanGridLayout::Relayout()
{
    if (headerHeight != 0 && (style & PGS_NOCOLHEADER)) headerHeight = 0;
    colHeader.bottom = rowHeader.top = headerHeight;
    colHeader.left = rowHeader.right = static_cast<LONG>(levelWidth) * levelCount;
    cells = RECT{rowHeader.right, colHeader.bottom, colHeader.right, rowHeader.bottom};
    const int total = TotalLines();
    // A second pass is needed because the vertical scroll bar narrows the column header. With 430
    // pixels, columns of 70 and a bar of 17, six columns fit at first but only five in the
    // remaining 413, so a sixth now calls for the horizontal bar.
    for (int pass = 0; pass < 2; ++pass) {
        visibleColumns =
            static_cast<int>(std::max<LONG>(1, (colHeader.right - colHeader.left) / columnWidth));
        if (visibleColumns < ColumnCount() && (style & PGS_HSCROLL))
            cells.bottom = client.bottom - GetSystemMetrics(SM_CYHSCROLL);
        visibleLines = static_cast<int>(std::max<LONG>(0, (rowHeader.bottom - rowHeader.top) / rowHeight));
        if (visibleLines < total && (style & PGS_VSCROLL))
            colHeader.right = cells.right = client.right - GetSystemMetrics(SM_CXVSCROLL);
    }
    maxFirstColumn = std::max(0, ColumnCount() - visibleColumns);
    firstColumn = std::min(firstColumn, maxFirstColumn);
    EnsureFirstLines();
    RebuildLeaves();
    maxFirstRow = ComputeMaxFirstRow();
    firstRow = std::min(firstRow, maxFirstRow);
}

bool PlanGridLayout::RowRect(int index, RECT* rect)
{
    PlanGridRow* row = Row(index);
    if (!row || index == 0) return false;
    EnsureFirstLines();
    const int lines = Lines(*row);
    if (row->firstLine + lines < firstRow) return false;
    const LONG left = static_cast<LONG>(row->level - 1) * levelWidth;
    const LONG top = headerHeight + static_cast<LONG>(row->firstLine - firstRow) * rowHeight;
    // A leaf stretches over the unused levels up to the row header's right edge: at level 2 of 3
    // with a level width of 70 it starts at 70 and is 140 wide.
    const LONG width = row->children.empty() ? static_cast<LONG>(levelCount - row->level + 1) * levelWidth
                                             : static_cast<LONG>(levelWidth);
    *rect = RECT{left, top, left + width, top + static_cast<LONG>(lines) * rowHeight};
    return true;
}

// The root's index 0 stands for no row. Emptied slots are passed over because RowRect refuses
// them.
int PlanGridLayout::RowAtPoint(POINT point)
{
    const RECT& r = rowHeader;
    if (!PtInRect(&r, point)) return 0;
    for (int i = 1; i < static_cast<int>(rows.size()); ++i) {
        RECT cell;
        if (!RowRect(i, &cell)) continue;
        if (PtInRect(&cell, point)) return i;
    }
    return 0;
}

LONG PlanGridLayout::UsedRight() const
{
    return std::min<LONG>(colHeader.right,
                          colHeader.left + static_cast<LONG>(ColumnCount() - firstColumn) * columnWidth);
}

LONG PlanGridLayout::UsedBottom() const
{
    return std::min<LONG>(cells.bottom, cells.top + static_cast<LONG>(TotalLines() - firstRow) * rowHeight);
}
