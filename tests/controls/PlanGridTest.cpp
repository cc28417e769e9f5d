/*
 * Checks the grid's message interface without mouse input: what each request answers, how rows are
 * nested and moved, and where scrolling stops. State builds up within a test, so the checks depend
 * on their order, and a setter's answer is often the value left by an earlier step. Row 0 is the
 * root: it serves as the parent of top-level rows but cannot be a sibling. The order of rows is
 * read back by sending a collecting functor through PGM_ENUMROWS.
 */
#include "GridFixture.h"

#include "controls/PlanGridItemFunctor.h"
#include "controls/PlanGridMessages.h"
#include "controls/RowDragQuery.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"

#include <algorithm>

namespace {

// Gathers row data in display order, a parent before its children. PGM_ENUMROWS gets the object's
// address, and the 0 returned for each row keeps the enumeration going.
class CollectRows : public PlanGridItemFunctor {
public:
    int operator()(LPARAM data) override
    {
        seen.push_back(data);
        return 0;
    }
    std::vector<LPARAM> seen;
};

using PlanGridOperations = GridFixture;
using PlanGridStructure = GridFixture;
using PlanGridScrolling = GridFixture;
using PlanGridPainting = GridFixture;
using PlanGridMouseInput = GridFixture;
using PlanGridLinks = GridFixture;

TEST_F(PlanGridOperations, AnswerAsTheTableSays)
{
    EXPECT_EQ(Send(PGM_GETLINECOUNT), 1); // a new grid: only the root
    // The first and third rows form a parent and child, the second stands alone. Only rows without
    // children contribute lines of their own, so the three rows make 2 lines.
    const LRESULT r1 = Send(PGM_ADDROW, 0, 11);
    const LRESULT r2 = Send(PGM_ADDROW, 0, 12);
    const LRESULT r3 = Send(PGM_ADDROW, static_cast<WPARAM>(r1), 13);
    for (LPARAM data : {100, 101, 102}) Send(PGM_ADDCOLUMN, 0, data);
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
    } cases[] = {
        {"row data", PGM_GETROWDATA, static_cast<WPARAM>(r1), 0, 11},
        {"no such row", PGM_GETROWDATA, 99, 0, 0},
        {"root has no data", PGM_GETROWDATA, 0, 0, 0},
        {"lines of no row", PGM_GETROWLINES, 99, 0, -1},
        {"set lines of no row", PGM_SETROWLINES, 99, 3, -1},
        {"parent sums its child", PGM_GETROWLINES, static_cast<WPARAM>(r1), 0, 1},
        {"parent keeps the sum", PGM_SETROWLINES, static_cast<WPARAM>(r1), 3, 1},
        {"still the sum", PGM_GETROWLINES, static_cast<WPARAM>(r1), 0, 1},
        {"line count", PGM_GETLINECOUNT, 0, 0, 2},
        {"select answers old", PGM_SETROWSEL, static_cast<WPARAM>(r2), 5, 0},
        {"stored as 1", PGM_GETROWSEL, static_cast<WPARAM>(r2), 0, 1},
        {"column data", PGM_GETCOLUMNDATA, 1, 0, 101},
        {"no such column", PGM_GETCOLUMNDATA, 3, 0, 0},
        {"set no column", PGM_SETCOLUMNDATA, 3, 5, 0},
        {"width below minimum", PGM_SETCOLUMNWIDTH, 1, 0, 70},
        {"unchanged width", PGM_SETCOLUMNWIDTH, 70, 0, 70},
        {"new width answers old", PGM_SETCOLUMNWIDTH, 80, 0, 70},
        {"width stored", PGM_GETCOLUMNWIDTH, 0, 0, 80},
        {"level count", PGM_GETLEVELCOUNT, 0, 0, 2},
        {"column count", PGM_GETCOLUMNCOUNT, 0, 0, 3},
        {"mark answers old", PGM_SETCOLUMNMARK, 2, 9, 0},
        {"mark stored", PGM_SETCOLUMNMARK, 2, 0, 9},
        {"query without host", PGN_QUERY, 0, 0, 1},
        {"drag query without host", PGN_ROWDRAGQUERY, 1, 0, 1},
        {"no item without host", PGN_CANADDITEM, 0, 0, 0},
    };
    // The cases run in table order on one grid, so later answers rest on earlier ones: setting
    // width 80 answers the old 70, and the next query reads 80. A selection of 5 is stored as 1,
    // while a mark keeps its 9.
    for (const Case& c : cases) EXPECT_EQ(Send(c.message, c.wParam, c.lParam), c.answer) << c.what;

    // Deleting the parent also removes its child r3. The next row still gets r3 + 1, so an index
    // held by a caller cannot come to mean a different row.
    Send(PGM_DELETEROW, static_cast<WPARAM>(r1));
    EXPECT_EQ(Send(PGM_GETROWDATA, static_cast<WPARAM>(r3)), 0) << "the subtree went with it";
    EXPECT_EQ(Send(PGM_GETROWLINES, static_cast<WPARAM>(r3)), -1);
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 2) << "the level count is not lowered";
    EXPECT_EQ(Send(PGM_ADDROW, 0, 14), r3 + 1) << "indexes are never reused";
    Send(PGM_RESETCONTENT);
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 0);
    EXPECT_EQ(Send(PGM_GETCOLUMNCOUNT), 0);
}

TEST_F(PlanGridOperations, NoColumnHeaderKeepsItsHeightAtZero)
{
    Send(PGM_SETSTYLE, 0, PGS_NOCOLHEADER);
    EXPECT_EQ(Send(PGM_GETHEADERHEIGHT), 0);
    // The style overrides the request: height 40 is not stored, and the cell area goes on starting
    // at the top of the client area.
    EXPECT_EQ(Send(PGM_SETHEADERHEIGHT, 40), 0);
    EXPECT_EQ(Send(PGM_GETHEADERHEIGHT), 0);
    RECT cells;
    PlanGridGetCellRect(grid, &cells);
    EXPECT_EQ(cells.top, 0);
}

TEST_F(PlanGridOperations, TextStylesKeepTheirOwnCopy)
{
    Send(PGM_SETSTYLE, 0, PGS_ROWTEXT | PGS_COLUMNTEXT);
    char text[] = "Alpha";
    const LRESULT row = Send(PGM_ADDROW, 0, reinterpret_cast<LPARAM>(text));
    // Changing the caller's buffer after the call shows whether the grid kept the pointer or the
    // characters.
    text[0] = 'X';
    const auto* copy = reinterpret_cast<const char*>(Send(PGM_GETROWDATA, static_cast<WPARAM>(row)));
    ASSERT_NE(copy, text);
    EXPECT_STREQ(copy, "Alpha");
    char other[] = "Beta";
    Send(PGM_SETROWDATA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(other));
    EXPECT_STREQ(reinterpret_cast<const char*>(Send(PGM_GETROWDATA, static_cast<WPARAM>(row))), "Beta");
}

TEST_F(PlanGridStructure, RefusesCyclesAndMovesSubtrees)
{
    const LRESULT a = Send(PGM_ADDROW, 0, 1);
    const LRESULT b = Send(PGM_ADDROW, 0, 2);
    const LRESULT c = Send(PGM_ADDROW, 0, 3);
    const LRESULT d = Send(PGM_ADDROW, static_cast<WPARAM>(a), 4);
    const auto W = [](LRESULT r) { return static_cast<WPARAM>(r); };
    // wParam is the row to move and lParam the target; 0 means refused and 1 means done. Row d is
    // a child of a, so putting a below d would cut both off from the root.
    EXPECT_EQ(Send(PGM_MAKECHILDROW, W(a), d), 0) << "under its own descendant";
    EXPECT_EQ(Send(PGM_MAKECHILDROW, W(a), a), 0);
    EXPECT_EQ(Send(PGM_MOVEROWAFTER, W(b), b), 0);
    EXPECT_EQ(Send(PGM_MOVEROWAFTER, W(b), 0), 0) << "after the root";
    EXPECT_EQ(Send(PGM_MOVEROWAFTER, W(a), d), 0) << "after its own child";
    EXPECT_EQ(Send(PGM_MAKECHILDROW, W(c), 99), 0);
    auto order = [&] {
        CollectRows rows;
        Send(PGM_ENUMROWS, 0, reinterpret_cast<LPARAM>(&rows));
        return rows.seen;
    };
    EXPECT_EQ(order(), (std::vector<LPARAM>{1, 4, 2, 3}));

    // Row a takes its child d along: c, a and d now form a chain, which makes three levels.
    EXPECT_EQ(Send(PGM_MAKECHILDROW, W(a), c), 1);
    EXPECT_EQ(order(), (std::vector<LPARAM>{2, 3, 1, 4}));
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 3);
    // Here target 0 is valid and means the top level. The listed order does not change, so the
    // drop from 3 levels to 2 is what shows the move.
    EXPECT_EQ(Send(PGM_MAKECHILDROW, W(a), 0), 1) << "back to the top level, last";
    EXPECT_EQ(order(), (std::vector<LPARAM>{2, 3, 1, 4}));
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 2);
    EXPECT_EQ(Send(PGM_MOVEROWAFTER, W(b), c), 1) << "placed right after the target, though it came before";
    EXPECT_EQ(order(), (std::vector<LPARAM>{3, 2, 1, 4}));
    // Being placed after d also gives c the parent of d, so c is now a child of a and ends the
    // list.
    EXPECT_EQ(Send(PGM_MOVEROWAFTER, W(c), d), 1) << "into another parent";
    EXPECT_EQ(order(), (std::vector<LPARAM>{2, 1, 4, 3}));
}

TEST_F(PlanGridScrolling, LimitsFollowRowsAndColumns)
{
    MoveWindow(grid, 0, 0, 370, 200, TRUE);
    for (int i = 0; i < 10; ++i) Send(PGM_ADDCOLUMN, 0, i);
    for (int i = 0; i < 20; ++i) Send(PGM_ADDROW, 0, i);
    // Right of the 70-pixel row header, 300 pixels hold 4 columns of 70; 180 pixels under the header hold
    // 9 lines of 20.
    EXPECT_EQ(Send(PGM_SETFIRSTCOLUMN, 100), 0);
    // The last allowed first column still fills the view: 10 - 4 = 6. For rows it is 20 - 9 = 11.
    EXPECT_EQ(Send(PGM_GETFIRSTCOLUMN), 6);
    EXPECT_EQ(Send(PGM_SETFIRSTROW, 100), 0);
    EXPECT_EQ(Send(PGM_GETFIRSTROW), 11);
    EXPECT_EQ(commands, (std::vector<WORD>{5, 6}));

    Send(PGM_SETFIRSTCOLUMN, 5);
    SendMessage(grid, WM_HSCROLL, SB_PAGERIGHT, 0);
    // Paging on from column 5 ends at the limit of 6 rather than running past it.
    EXPECT_EQ(Send(PGM_GETFIRSTCOLUMN), 6);
    Send(PGM_SETFIRSTROW, 0);
    SendMessage(grid, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), 0);
    EXPECT_EQ(Send(PGM_GETFIRSTROW), 0) << "only thumb tracking scrolls";
    SendMessage(grid, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 5), 0);
    EXPECT_EQ(Send(PGM_GETFIRSTROW), 1) << "one leaf row per message";
    SendMessage(grid, WM_KEYDOWN, VK_NEXT, 0);
    // A page is the 9 visible lines, so the first row goes from 1 to 10.
    EXPECT_EQ(Send(PGM_GETFIRSTROW), 10);
    // The log has not been cleared in this test, so the count covers all five vertical scroll
    // requests made so far, of which two led to this notification.
    const auto before = std::count(gridMessages.begin(), gridMessages.end(), PGN_BEFOREVSCROLL);
    EXPECT_EQ(before, 2);

    // A vertical bar takes its width from the column header.
    Send(PGM_SETSTYLE, 0, PGS_VSCROLL);
    // The child bars are found by control id: 1 is the vertical bar and 0 the horizontal one.
    EXPECT_NE(GetDlgItem(grid, 1), nullptr);
    EXPECT_EQ(GetDlgItem(grid, 0), nullptr);
    Send(PGM_SETFIRSTCOLUMN, 100);
    // The bar narrows the space for columns, which can raise the limit. A bar of 17 pixels leaves
    // 283 and still 4 whole columns, so the limit is 6; one wider than 20 would leave 3 columns
    // and a limit of 7.
    EXPECT_EQ(Send(PGM_GETFIRSTCOLUMN), 10 - (300 - GetSystemMetrics(SM_CXVSCROLL)) / 70);
    Send(PGM_SETSTYLE, 0, 0);
    EXPECT_EQ(GetDlgItem(grid, 1), nullptr);
    DestroyWindow(grid);
    // The new window is stored in grid because Send and the checks below work on that handle.
    grid = MakeGrid(WS_HSCROLL, 0, 0, 300, 200, 8);
    EXPECT_NE(GetDlgItem(grid, 0), nullptr) << "WS_HSCROLL alone makes the horizontal child bar";
    EXPECT_EQ(Send(PGM_GETSTYLE) & PGS_HSCROLL, PGS_HSCROLL);
}

} // namespace
