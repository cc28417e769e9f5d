/*
 * Tests the C++ hosts of the plan grid window against a live grid. The operations are called
 * through the IPlanGrid interface and compared with the messages the grid receives and its
 * answers; coordinate conversions are checked against a known layout; and hooks are observed by
 * sending scroll, mouse and grid messages. Small host subclasses record or paint in their
 * overrides, to show that calls really arrive there. The last tests follow a window from creation
 * to destruction, for the plain host and for the view, which its own window deletes.
 */
#include "HostFixture.h"

#include "controls/CPlanGridView.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using PlanGridHost = HostFixture;

// Runs the operations as one script: each step works on the state the earlier ones left, so their
// order is part of the expected answers. Setters answer the previous value: SetColumnData on
// column 1 gives 12, the data AppendColumn put there, and SetColumnWidth gives 70.
TEST_F(PlanGridHost, OperationsAreTheGridsMessagesWithTheirAnswers)
{
    IPlanGrid& g = grid;
    // Filled by the EnumRows step through a captured reference and read after the loop, so it must
    // outlive the table.
    CollectRowData rows;
    struct Step {
        const char* name;
        std::function<LRESULT()> call;
        UINT message;
        // Rows are known by numbers given in order of creation, from 1, and not by position: the
        // row inserted under row 1 is 3 although it stands before row 2. A missing row answers 0
        // for its data but -1 for its line count. The total of 3 lines is two for row 3 and one
        // for row 2; row 1, a parent, has none.
        LRESULT answer;
    } steps[] = {
        {"AddColumn", [&] { return g.AddColumn(11); }, PGM_ADDCOLUMN, 0},
        {"AppendColumn", [&] { return g.AppendColumn(12); }, PGM_ADDCOLUMN, 1},
        {"GetColumnCount", [&] { return g.GetColumnCount(); }, PGM_GETCOLUMNCOUNT, 2},
        {"SetColumnData", [&] { return g.SetColumnData(1, 13); }, PGM_SETCOLUMNDATA, 12},
        {"GetColumnData", [&] { return g.GetColumnData(1); }, PGM_GETCOLUMNDATA, 13},
        {"GetColumnData of none", [&] { return g.GetColumnData(5); }, PGM_GETCOLUMNDATA, 0},
        {"SetColumnSelected", [&] { return g.SetColumnSelected(0, 1); }, PGM_SETCOLUMNSEL, 0},
        {"IsColumnSelected", [&] { return g.IsColumnSelected(0); }, PGM_GETCOLUMNSEL, 1},
        {"IsColumnSelected of none", [&] { return g.IsColumnSelected(-1); }, PGM_GETCOLUMNSEL, 0},
        {"SetColumnWidth", [&] { return g.SetColumnWidth(50); }, PGM_SETCOLUMNWIDTH, 70},
        {"GetColumnWidth", [&] { return g.GetColumnWidth(); }, PGM_GETCOLUMNWIDTH, 50},
        {"SetColumnHeaderHeight", [&] { return g.SetColumnHeaderHeight(24); }, PGM_SETHEADERHEIGHT, 20},
        {"GetColumnHeaderHeight", [&] { return g.GetColumnHeaderHeight(); }, PGM_GETHEADERHEIGHT, 24},
        {"AddTopRow", [&] { return g.AddTopRow(21); }, PGM_ADDROW, 1},
        {"AppendTopRow", [&] { return g.AppendTopRow(22); }, PGM_ADDROW, 2},
        {"InsertRow", [&] { return g.InsertRow(1, 23); }, PGM_ADDROW, 3},
        {"AddRow under none", [&] { return g.AddRow(9, 24); }, PGM_ADDROW, 0},
        {"GetRowLevelCount", [&] { return g.GetRowLevelCount(); }, PGM_GETLEVELCOUNT, 2},
        {"SetRowData", [&] { return g.SetRowData(2, 25); }, PGM_SETROWDATA, 22},
        {"GetRowData", [&] { return g.GetRowData(2); }, PGM_GETROWDATA, 25},
        {"GetRowData of none", [&] { return g.GetRowData(0); }, PGM_GETROWDATA, 0},
        {"SetRowSelected", [&] { return g.SetRowSelected(3, 1); }, PGM_SETROWSEL, 0},
        {"IsRowSelected", [&] { return g.IsRowSelected(3); }, PGM_GETROWSEL, 1},
        {"SetRowLines", [&] { return g.SetRowLines(3, 2); }, PGM_SETROWLINES, 1},
        {"GetRowLines", [&] { return g.GetRowLines(3); }, PGM_GETROWLINES, 2},
        {"SetRowLines of none", [&] { return g.SetRowLines(9, 2); }, PGM_SETROWLINES, -1},
        {"GetRowLines of none", [&] { return g.GetRowLines(9); }, PGM_GETROWLINES, -1},
        {"GetRowLineCount", [&] { return g.GetRowLineCount(); }, PGM_GETLINECOUNT, 3},
        {"SetRowLevelWidth", [&] { return g.SetRowLevelWidth(40); }, PGM_SETLEVELWIDTH, 70},
        {"GetRowLevelWidth", [&] { return g.GetRowLevelWidth(); }, PGM_GETLEVELWIDTH, 40},
        {"SetRowHeight", [&] { return g.SetRowHeight(18); }, PGM_SETROWHEIGHT, 20},
        {"GetRowHeight", [&] { return g.GetRowHeight(); }, PGM_GETROWHEIGHT, 18},
        {"SetFirstRow", [&] { return g.SetFirstRow(0); }, PGM_SETFIRSTROW, 0},
        {"GetFirstRow", [&] { return g.GetFirstRow(); }, PGM_GETFIRSTROW, 0},
        {"SetFirstColumn", [&] { return g.SetFirstColumn(0); }, PGM_SETFIRSTCOLUMN, 0},
        {"GetFirstColumn", [&] { return g.GetFirstColumn(); }, PGM_GETFIRSTCOLUMN, 0},
        {"EnumRows", [&] { return g.EnumRows(rows); }, PGM_ENUMROWS, 0},
        {"DeleteColumn", [&] { return g.DeleteColumn(0); }, PGM_DELETECOLUMN, 0},
        {"DeleteRow", [&] { return g.DeleteRow(2); }, PGM_DELETEROW, 0},
        {"BeginAddItem without a button", [&] { return g.BeginAddItem(5); }, PGM_STARTADDITEM, 0},
    };
    for (const Step& step : steps) {
        // Cleared for each step, so that the front entry is the first message this call caused.
        grid.messages.clear();
        EXPECT_EQ(step.call(), step.answer) << step.name;
        // An assertion that ends the test, because the next line reads the front of the vector,
        // which must not be empty.
        ASSERT_FALSE(grid.messages.empty()) << step.name;
        EXPECT_EQ(grid.messages.front(), step.message) << step.name;
    }
    // The enumeration ran before row 2 was deleted, so it still saw that row's data, 25. A child
    // follows its parent: 21, then 23 under it, then 25.
    EXPECT_EQ(rows.seen, (std::vector<LPARAM>{21, 23, 25}));
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.Rows(), (std::vector<LPARAM>{21, 23}));

    grid.SetGridStyle(PGS_ROWTEXT | PGS_VERTLINES);
    // Compares the two bits that were set and ignores whatever other styles the grid has.
    EXPECT_EQ(grid.GetGridStyle() & (PGS_ROWTEXT | PGS_VERTLINES), PGS_ROWTEXT | PGS_VERTLINES);
    // A reset takes away the columns as well as the rows.
    grid.ResetGrid();
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.Rows(), std::vector<LPARAM>{});
}

// Counts the calls that the forwarding operations make through the virtual table.
class ForwardingHost : public GridHost
{
public:
    std::vector<std::string> calls;
    // Logs the parent and then lets the base do the work, so that the rows really exist for the
    // later checks.
    int AddRow(int parent, LPARAM data) override
    {
        calls.push_back("AddRow " + std::to_string(parent));
        return GridHost::AddRow(parent, data);
    }
    // Answers 0 without calling the base, so no drag starts and the test sees just the forwarded
    // arguments.
    int StartAddItem(int kind, LPARAM payload) override
    {
        calls.push_back("StartAddItem " + std::to_string(kind) + " " + std::to_string(payload));
        return 0;
    }
    int ClientToRow(POINT& point) override
    {
        calls.push_back("ClientToRow");
        return GridHost::ClientToRow(point);
    }
};

// Shows that the shorthand operations call the virtual ones, so a subclass that overrides AddRow
// also sees rows added through AddTopRow, AppendTopRow and InsertRow.
TEST_F(PlanGridHost, ForwardingOperationsGoThroughTheOverrides)
{
    ForwardingHost host;
    Place(host, 0, 210, 300, 150);
    IPlanGrid& g = host;
    EXPECT_EQ(g.AddTopRow(1), 1);
    EXPECT_EQ(g.AppendTopRow(2), 2);
    EXPECT_EQ(g.InsertRow(1, 3), 3);
    EXPECT_EQ(g.BeginAddItem(77), 0);
    // Top-level rows are added under parent 0, InsertRow passes its row as the parent, and
    // BeginAddItem passes kind 0 with its argument as the payload.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"AddRow 0", "AddRow 0", "AddRow 1", "StartAddItem 0 77"}));
    EXPECT_EQ(host.Rows(), (std::vector<LPARAM>{1, 3, 2})) << "both top-level forms append";
    // Drops the calls made while adding rows, so that the count below covers GetUsedCellRect
    // alone.
    host.calls.clear();
    RECT used;
    g.GetUsedCellRect(used);
    EXPECT_EQ(host.calls.size(), 3u)
        << "two lines found (the parent row has none), the third probe finds none";
}

// Builds one layout and converts points and rectangles between client, cell and row coordinates.
// Cell coordinates start where the headers end, here at 140, 20; row coordinates start at the top
// of the row's first line. Most numbers below follow from adding or subtracting that corner.
TEST_F(PlanGridHost, CoordinateConversions)
{
    IPlanGrid& g = grid;
    RECT used;
    // The answer is the bottom of the used area, which without rows is just below the 20 pixel
    // column header.
    EXPECT_EQ(g.GetUsedCellRect(used), 20) << "no rows: the cell area's top";
    EXPECT_EQ(used.right, used.left) << "no columns";

    for (int i = 0; i < 2; ++i)
        g.AddColumn(0);
    const int top = g.AddTopRow(0);
    const int tall = g.AddRow(top, 0);
    g.SetRowLines(tall, 3);
    // Two levels of 70: row header 0..140, column header 0..20, cells 140..300 × 20..200; the parent row
    // has no line of its own, the child three.
    RECT cells;
    ASSERT_EQ(g.GetCellAreaRect(cells), 1);
    EXPECT_EQ(cells.left, 140);
    EXPECT_EQ(cells.top, 20);
    // The header's 20 pixels plus three lines of 20 make 80.
    EXPECT_EQ(g.GetUsedCellRect(used), 80) << "three lines of 20 pixels";
    // Two columns of 70 after the row header end at 280, short of the cell area's edge at 300.
    EXPECT_EQ(used.right, 140 + 2 * 70) << "the right edge stops at the last column";

    RECT extent{};
    RECT other{};
    EXPECT_EQ(g.GetRowLineExtent(top, extent), 1);
    // Row 99 does not exist, yet the call succeeds with the same extent.
    EXPECT_EQ(g.GetRowLineExtent(99, other), 1);
    EXPECT_EQ(extent.right, 140);
    EXPECT_EQ(extent.bottom, 20);
    EXPECT_EQ(other.right, extent.right) << "whatever the row";
    EXPECT_EQ(other.bottom, extent.bottom);

    POINT header{30, 50};
    // A point outside the cells answers 0 and comes back unchanged, so a caller has to test the
    // answer before using the point.
    EXPECT_EQ(g.ClientToRow(header), 0) << "inside the row header";
    EXPECT_EQ(header.x, 30);
    EXPECT_EQ(header.y, 50);
    POINT inTall{200, 75};
    // The point moves by the header sizes: 200 - 140 is 60 and 75 - 20 is 55. That is in the third
    // line of the child, which spans 0 to 60.
    EXPECT_EQ(g.ClientToRow(inTall), tall);
    EXPECT_EQ(inTall.x, 60);
    EXPECT_EQ(inTall.y, 55) << "relative to the row's top";

    POINT back{30, 5};
    // The way back adds the same corner: 30 + 140 is 170 and 5 + 20 is 25.
    EXPECT_EQ(g.RowToClient(tall, back), 1);
    EXPECT_EQ(back.x, 170);
    EXPECT_EQ(back.y, 25);
    POINT below{30, 20};
    EXPECT_EQ(g.RowToClient(tall, below), 0) << "one row height or more, also for a row of several lines";

    POINT cell{10, 25};
    // Cell y 25 lies in the child's second line, which still belongs to the same row.
    EXPECT_EQ(g.CellToRow(cell), tall);
    POINT rowPoint{10, 5};
    // The parent has no line of its own, so its top coincides with that of its first child and the
    // point stays as it is.
    EXPECT_EQ(g.RowToCell(top, rowPoint), 1);
    EXPECT_EQ(rowPoint.x, 10);
    EXPECT_EQ(rowPoint.y, 5);

    RECT r{150, 25, 170, 35};
    // Both corners are converted: 150, 25 becomes 10, 5 and 170, 35 becomes 30, 15. The next call
    // restores them.
    EXPECT_EQ(g.ClientToCellRect(r), 1);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 15);
    EXPECT_EQ(g.CellToClientRect(r), 1);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.bottom, 35);
    // This rewrites the rectangle in row coordinates. As the child starts at the cell area's top,
    // they equal cell coordinates, so the next call can read the result as such and find the same
    // row.
    EXPECT_EQ(g.ClientToRowRect(r), tall);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(g.CellToRowRect(r), tall) << "the same place read as cell coordinates";
    // The bottom, 19, is the last value within one row height; the next case uses 20 and is
    // refused.
    RECT lines{5, 2, 10, 19};
    EXPECT_EQ(g.RowToCellRect(tall, lines), 1);
    EXPECT_EQ(lines.left, 5);
    EXPECT_EQ(lines.top, 2) << "the row's first line starts at the cell area's top";
    RECT tooTall{0, 0, 10, 20};
    EXPECT_EQ(g.RowToClientRect(tall, tooTall), 0);
    EXPECT_EQ(tooTall.bottom, 20) << "unchanged when a corner fails";
}

// Ten columns of 70 pixels and twenty rows of 20 overfill the grid, so that both line scrolls have
// somewhere to go.
TEST_F(PlanGridHost, ScrollAndWidthHooksRunAroundTheGrid)
{
    for (int i = 0; i < 10; ++i)
        grid.AddColumn(0);
    for (int i = 0; i < 20; ++i)
        grid.AddTopRow(0);
    SendMessage(grid.m_hWnd, WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessage(grid.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    grid.SetColumnWidth(60);
    // The number after "at" is what the grid held when the hook ran: the changing hooks still see
    // the old value, 0 or 70, and the changed hooks the new one, 1 or 60. The scroll hook comes
    // before both.
    EXPECT_EQ(grid.hooks, (std::vector<std::string>{
                              "columns scrolled 1 at 0",
                              "first column changing 1 at 0",
                              "first column changed 1 at 1",
                              "rows scrolled 1 at 0",
                              "first row changing 1 at 0",
                              "first row changed 1 at 1",
                              "width changing 60 at 70",
                              "width changed 60 at 60",
                          }));
}

TEST_F(PlanGridHost, RowHooksRunFirstAndMayRefuse)
{
    const int a = grid.AddTopRow(1);
    const int b = grid.AddTopRow(2);
    grid.AddTopRow(3);
    grid.refuseRowMoves = true;
    // Asks for row b to become a child of row a. While the hook refuses, the answer is 0 and the
    // levels and the order stay as they were.
    EXPECT_EQ(SendMessage(grid.m_hWnd, PGM_MAKECHILDROW, static_cast<WPARAM>(b), a), 0);
    EXPECT_EQ(SendMessage(grid.m_hWnd, PGM_MOVEROWAFTER, static_cast<WPARAM>(a), b), 0);
    EXPECT_EQ(grid.GetRowLevelCount(), 1);
    EXPECT_EQ(grid.Rows(), (std::vector<LPARAM>{1, 2, 3}));
    grid.refuseRowMoves = false;
    EXPECT_EQ(SendMessage(grid.m_hWnd, PGM_MAKECHILDROW, static_cast<WPARAM>(b), a), 1)
        << "the grid's answer";
    EXPECT_EQ(grid.GetRowLevelCount(), 2);

    // Drops the entries from the moves, so that the deletion has to be the sole hook left in the
    // list.
    grid.hooks.clear();
    grid.DeleteRow(a);
    EXPECT_EQ(grid.hooks, (std::vector<std::string>{"delete row " + std::to_string(a) + " at 1"}))
        << "before the row and its child disappear";
    // Row b had become a child of row a, so deleting a takes both and leaves just the third row.
    EXPECT_EQ(grid.Rows(), (std::vector<LPARAM>{3}));
}

// With one level the row header is 70 wide and the column header 20 high. So 100, 10 hits the
// header of column 0, and 35, 30 hits the header of the first row.
TEST_F(PlanGridHost, HeaderClicksReachTheHooks)
{
    for (int i = 0; i < 3; ++i)
        grid.AddColumn(0);
    grid.AddTopRow(0);
    const auto click = [&](UINT message, LONG x, LONG y) {
        SimulateMouse(grid.m_hWnd, message, POINT{x, y});
    };
    // A double click arrives from Windows as press, release, double-click message, release, and
    // the test sends the same sequence.
    click(WM_LBUTTONDOWN, 100, 10);
    click(WM_LBUTTONUP, 100, 10);
    click(WM_LBUTTONDBLCLK, 100, 10);
    click(WM_LBUTTONUP, 100, 10);
    click(WM_RBUTTONDOWN, 35, 30);
    click(WM_RBUTTONUP, 35, 30);
    RunPendingMessages();
    EXPECT_EQ(grid.hooks, (std::vector<std::string>{"column down 0", "column down 0", "row right up 1"}))
        << "the double click falls back to the overridden press";
}

// Paints rows and column headers itself; the grid's own drawing of them never runs.
class PaintingHost : public GridHost
{
public:
    std::vector<UINT> rowHeaders;

protected:
    void DrawRow(const DRAWITEMSTRUCT& item) override { Fill(item, RGB(0, 160, 0)); }
    void DrawColumnHeader(const DRAWITEMSTRUCT& item) override { Fill(item, RGB(200, 0, 0)); }
    // Records the row number and paints nothing, so the test can check which row the grid asked
    // for.
    void DrawRowHeader(const DRAWITEMSTRUCT& item) override { rowHeaders.push_back(item.itemID); }

private:
    // Fills the whole item rectangle, so that any pixel inside it proves which hook painted it.
    static void Fill(const DRAWITEMSTRUCT& item, COLORREF colour)
    {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(item.hDC, &item.rcItem, brush);
        DeleteObject(brush);
    }
};

TEST_F(PlanGridHost, OwnerDrawGoesToTheDrawingHooks)
{
    PaintingHost host;
    Place(host, 300, 0, 300, 200);
    host.SetGridStyle(PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_ROWTEXT | PGS_COLUMNTEXT);
    // Column and row data are pointers to string literals here, which live as long as the program,
    // so the grid may go on reading them.
    host.AddColumn(reinterpret_cast<LPARAM>("W1"));
    const int row = host.AddTopRow(reinterpret_cast<LPARAM>("Alpha"));
    // Paints at once instead of waiting for the message loop, so the pixels are there when they
    // are read.
    host.UpdateWindow();
    HDC dc = GetDC(host.m_hWnd);
    // With a 70 pixel row header and a 20 pixel column header, 100, 30 is in the first row's cells
    // and 105, 10 in the first column's header, so they show the colours of DrawRow and
    // DrawColumnHeader.
    EXPECT_EQ(GetPixel(dc, 100, 30), RGB(0, 160, 0));
    EXPECT_EQ(GetPixel(dc, 105, 10), RGB(200, 0, 0));
    ReleaseDC(host.m_hWnd, dc);
    ASSERT_FALSE(host.rowHeaders.empty());
    EXPECT_EQ(host.rowHeaders.front(), static_cast<UINT>(row));
}

// The grid is set up once, while still hidden, and is visible by the time the test sees it. The
// rest covers the border, the end of a host in an inner scope and the registration of a window
// class.
TEST_F(PlanGridHost, GridWindowIsCreatedHiddenConfiguredThenShown)
{
    char name[32];
    GetClassName(grid.m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "PLANGRID");
    EXPECT_EQ(grid.GetDlgCtrlID(), 22);
    EXPECT_EQ(GetWindowLong(grid.m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE,
              static_cast<LONG>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(grid.initGrids, 1);
    EXPECT_FALSE(grid.visibleAtInit);
    EXPECT_TRUE(IsWindowVisible(grid.m_hWnd));

    // The sunken edge takes two pixels on each side; the cells fill the client area inside it.
    grid.MoveWindow(0, 0, 400, 300);
    RECT outer;
    grid.GetWindowRect(&outer);
    EXPECT_EQ(outer.right - outer.left, 400);
    EXPECT_EQ(outer.bottom - outer.top, 300);
    RECT cells;
    grid.GetCellAreaRect(cells);
    // 400 less two pixels on each side is 396, and 300 becomes 296. The grid is empty here, so no
    // scroll bar takes any of that space.
    EXPECT_EQ(cells.right, 396);
    EXPECT_EQ(cells.bottom, 296);

    const HWND window = grid.m_hWnd;
    {
        GridHost scoped;
        Place(scoped, 0, 0, 10, 10);
        // The inner host's window has to exist before the scope ends; the checks after the scope
        // then show that its end left the fixture's grid alone.
        const HWND inner = scoped.m_hWnd;
        ASSERT_TRUE(IsWindow(inner));
        scoped.AddTopRow(0);
    }
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(GetDlgItem(frame.m_hWnd, 22), window) << "the destroyed host took only its own window";

    EXPECT_TRUE(RegisterProjectTemplateWindowClass());
    // Windows refuses to register a class name twice, so the function has to treat an existing
    // class as success.
    EXPECT_TRUE(RegisterProjectTemplateWindowClass()) << "once registered, it stays";
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(GetModuleHandle(nullptr), "PROJECTTEMPLATEWINDOW", &info));
    EXPECT_EQ(info.style, CS_GLOBALCLASS | CS_BYTEALIGNWINDOW | CS_CLASSDC);
    // Without a class cursor Windows sets none by itself, which leaves the choice to the window.
    EXPECT_EQ(info.hCursor, nullptr);
}

class CountedGridView : public CPlanGridView
{
public:
    // Takes a counter owned by the test, because the destructor has to report to something that
    // outlives the view.
    explicit CountedGridView(int* deleted) : deleted_(deleted) {}
    ~CountedGridView() override { ++*deleted_; }
    int initGrids = 0;

protected:
    void InitGrid() override
    {
        ++initGrids;
        // Adds its style to the present ones; setting it alone would drop the grid lines that the
        // view starts with.
        SetGridStyle(GetGridStyle() | PGS_ROWTEXT);
    }

private:
    int* deleted_;
};

// Follows a view from Create through its initial update and a resize to destruction, where
// destroying the window must also delete the object, exactly once.
TEST_F(PlanGridHost, GridViewLivesAndDiesWithItsWindow)
{
    int deleted = 0;
    auto* view = new CountedGridView(&deleted); // its window deletes it
    ASSERT_TRUE(view->Create(nullptr, "", 0, RECT{0, 210, 300, 390}, &frame, 59648));
    char name[32];
    GetClassName(view->m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "PLANGRID");
    // The grid hides the window's own bars, which takes their styles away, and shows child bars instead.
    const DWORD ownBars = WS_HSCROLL | WS_VSCROLL;
    const auto style = static_cast<DWORD>(GetWindowLong(view->m_hWnd, GWL_STYLE));
    EXPECT_EQ(style & CPlanGridView::defaultStyle, CPlanGridView::defaultStyle & ~ownBars);
    EXPECT_EQ(style & ownBars, 0U);
    // The child scroll bars are found by their control ids, 0 and 1.
    EXPECT_NE(GetDlgItem(view->m_hWnd, 0), nullptr);
    EXPECT_NE(GetDlgItem(view->m_hWnd, 1), nullptr);
    EXPECT_EQ(view->GetGridStyle() & (PGS_HORZLINES | PGS_VERTLINES), PGS_HORZLINES | PGS_VERTLINES);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CCtrlView)));
    view->OnInitialUpdate();
    // By the end of the initial update InitGrid has run exactly once, and the style it added is in
    // place.
    EXPECT_EQ(view->initGrids, 1);
    EXPECT_EQ(view->GetGridStyle() & PGS_ROWTEXT, PGS_ROWTEXT);

    IPlanGrid& g = *view;
    g.AddColumn(0);
    g.AddTopRow(reinterpret_cast<LPARAM>("Row"));
    // Its border takes a pixel on each side.
    view->MoveWindow(0, 210, 500, 100);
    RECT cells;
    g.GetCellAreaRect(cells);
    // 500 less one pixel on each side is 498. The single row and column fit, so no bar narrows the
    // cells.
    EXPECT_EQ(cells.right, 498);

    // The handle is copied first, because the view is deleted together with its window and must
    // not be read afterwards.
    const HWND window = view->m_hWnd;
    view->DestroyWindow();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(deleted, 1);
}

} // namespace
