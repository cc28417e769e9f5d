/*
 * Drives a live plan grid with window messages and simulated mouse input, then checks the pixels
 * drawn, the hit codes, the stored sizes and the notifications sent. A test shapes the grid with
 * Send and may install a hook, which receives messages and either answers them (true) or lets them
 * pass (false). Clicks and drags are queued first and worked off by RunPendingMessages, so the
 * logs gridMessages and commands are read after that call and cleared between phases. Coordinates
 * are client pixels that follow from the starting sizes: 70 for a column or a row header level, 20
 * for a row line or the column header.
 */
#include "GridFixture.h"

#include "controls/PlanGridItemFunctor.h"
#include "controls/PlanGridMessages.h"
#include "controls/RowDragQuery.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Gives each of the first rows its own colour, so one sampled pixel tells which strip covers it:
// row 1 yields (40, 200, 215) and row 2 yields (80, 200, 175). Rows up to 6 stay in range; for row
// 7 the red part would be 280 and be cut to a byte.
COLORREF RowColour(UINT row)
{
    return RGB(40 * row, 200, 255 - 40 * row);
}

// Paints every row strip in its own colour and a bar in each, as a plan view does.
bool OwnerDraw(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* answer)
{
    if (message != WM_DRAWITEM) return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Other kinds of item are answered as handled too, although nothing is drawn for them here.
    if (item->CtlType == PGDI_ROW) {
        HBRUSH brush = CreateSolidBrush(RowColour(item->itemID));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
    }
    *answer = TRUE;
    return true;
}

// Records the data of the rows that PGM_ENUMROWS visits, in the order of the visit. The message
// carries a pointer to this object in lParam, so the object must live until Send returns.
// Returning 0 lets the enumeration run on to the last row.
class CollectRows : public PlanGridItemFunctor {
public:
    int operator()(LPARAM data) override
    {
        seen.push_back(data);
        return 0;
    }
    std::vector<LPARAM> seen;
};

using PlanGridPainting = GridFixture;
using PlanGridMouseInput = GridFixture;
using PlanGridLinks = GridFixture;

TEST_F(PlanGridPainting, HeadersAndOwnerDrawnCellsWhereTheLayoutSays)
{
    hook = OwnerDraw;
    // The text styles are set before the first row and column exist, so that the string pointers
    // passed below are taken as text and not as plain numbers.
    Send(PGM_SETSTYLE, 0, PGS_VERTLINES | PGS_ROWTEXT | PGS_COLUMNTEXT);
    const LRESULT alpha = Send(PGM_ADDROW, 0, reinterpret_cast<LPARAM>("Alpha"));
    const LRESULT beta = Send(PGM_ADDROW, 0, reinterpret_cast<LPARAM>("Beta"));
    Send(PGM_SETROWLINES, static_cast<WPARAM>(beta), 2);
    for (const char* week : {"W1", "W2", "W3"}) Send(PGM_ADDCOLUMN, 0, reinterpret_cast<LPARAM>(week));
    // UpdateWindow paints synchronously, so the strips are on screen before the first GetPixel.
    UpdateWindow(grid);
    HDC dc = GetDC(grid);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Row header 0..70, column header 0..20; rows at 20..40 and 40..80; columns end at 70 + 3 × 70 = 280.
    EXPECT_EQ(GetPixel(dc, 100, 30), RowColour(static_cast<UINT>(alpha)));
    // Beta is two lines high, so y 70 falls on its second line (60..80) and shows that the row's
    // colour reaches past the first.
    EXPECT_EQ(GetPixel(dc, 100, 70), RowColour(static_cast<UINT>(beta)));
    EXPECT_EQ(GetPixel(dc, 290, 30), face) << "right of the last column";
    EXPECT_EQ(GetPixel(dc, 100, 120), face) << "below the last row";
    // A separator takes the last pixel of its column: 70 + 70 - 1 = 139 for the first and 70 + 2 ×
    // 70 - 1 = 209 for the second.
    EXPECT_EQ(GetPixel(dc, 139, 30), GetSysColor(COLOR_BTNSHADOW)) << "line after the first column";
    EXPECT_EQ(GetPixel(dc, 209, 30), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(dc, 279, 30), RowColour(static_cast<UINT>(alpha))) << "no line after the last column";
    EXPECT_EQ(GetPixel(dc, 71, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised frame of a column header";
    EXPECT_EQ(GetPixel(dc, 139, 19), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(GetPixel(dc, 10, 5), face) << "top-left corner";

    Send(PGM_SETROWHIGHLIGHT, static_cast<WPARAM>(alpha), 1);
    UpdateWindow(grid);
    EXPECT_EQ(GetPixel(dc, 35, 30), RGB(0, 0, 0)) << "a highlighted header is black";
    ReleaseDC(grid, dc);
}

TEST_F(PlanGridPainting, PartlyScrolledParentKeepsItsHeaderAtTheTop)
{
    std::vector<RECT> strips;
    hook = [&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* answer) {
        if (message != WM_DRAWITEM) return false;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType == PGDI_ROW) strips.push_back(item->rcItem);
        *answer = TRUE;
        return true;
    };
    const LRESULT parentRow = Send(PGM_ADDROW, 0, 0);
    const LRESULT leaf = Send(PGM_ADDROW, static_cast<WPARAM>(parentRow), 0);
    Send(PGM_ADDROW, static_cast<WPARAM>(parentRow), 0);
    Send(PGM_SETROWLINES, static_cast<WPARAM>(leaf), 3);
    for (int i = 0; i < 20; ++i) Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDCOLUMN, 0, 0);
    Send(PGM_SETFIRSTROW, 2);
    InvalidateRect(grid, nullptr, FALSE);
    // Strips recorded by any earlier paint are dropped, so front() is the topmost strip of the
    // paint that UpdateWindow now forces.
    strips.clear();
    UpdateWindow(grid);
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(strips.front().bottom, 20) << "only the leaf's last visible line";
    POINT inside{5, 22};
    EXPECT_EQ(PlanGridRowFromPoint(grid, &inside), 0) << "inside the row header";
    POINT cell{160, 25};
    EXPECT_EQ(PlanGridRowFromPoint(grid, &cell), leaf);
    // The call rewrites the point it is given. The leaf begins two hidden lines above the header's
    // lower edge, at 20 - 40 = -20, so y 25 becomes 45.
    EXPECT_EQ(cell.y, 25 - (20 - 2 * 20)) << "relative to the row's top above the visible area";
    POINT back{10, 25};
    EXPECT_EQ(PlanGridRowToClient(grid, static_cast<int>(leaf), &back), 0) << "beyond the first line";
}

// Without rows there is no level and so no row header: columns start at x 0, and x 100 lies in
// column 1 (70..140). The log is cleared after the columns are added, because the first check
// compares the complete sequence of messages.
TEST_F(PlanGridMouseInput, HeaderClicksNotifyInOrder)
{
    for (int i = 0; i < 3; ++i) Send(PGM_ADDCOLUMN, 0, 0);
    gridMessages.clear();
    auto press = [&](UINT message, LONG x, LONG y) { SimulateMouse(grid, message, POINT{x, y}); };
    press(WM_LBUTTONDOWN, 100, 10);
    press(WM_LBUTTONUP, 100, 10);
    RunPendingMessages();
    EXPECT_EQ(gridMessages, (std::vector<UINT>{PGN_COLHDR_LDOWN, PGN_COLHDR_LUP, PGM_COLUMNCLICKED}));
    EXPECT_EQ(commands, (std::vector<WORD>{PGCN_COLUMNCLICK}));

    gridMessages.clear();
    commands.clear();
    // Windows delivers a double click as down, up, double click, up. The first release reports the
    // click and the second must not report another, so exactly two commands are expected.
    press(WM_LBUTTONDOWN, 100, 10);
    press(WM_LBUTTONUP, 100, 10);
    press(WM_LBUTTONDBLCLK, 100, 10);
    press(WM_LBUTTONUP, 100, 10);
    RunPendingMessages();
    EXPECT_EQ(commands, (std::vector<WORD>{PGCN_COLUMNCLICK, PGCN_COLUMNDBLCLK}));
    EXPECT_NE(std::find(gridMessages.begin(), gridMessages.end(), PGN_COLHDR_LDBLCLK), gridMessages.end());

    commands.clear();
    press(WM_LBUTTONDOWN, 100, 10);
    press(WM_MOUSEMOVE, 100, 100);
    press(WM_LBUTTONUP, 100, 100);
    RunPendingMessages();
    EXPECT_TRUE(commands.empty()) << "released outside the cell";
    EXPECT_EQ(Send(PGM_GETCOLUMNSEL, 1), 0) << "the previous look is back";
}

// Borders win over the areas they separate. With the first column ending at 70 + 70 = 140, x 140
// is a border and not a header cell; y 20 belongs to the header border although the first row
// starts there; and x 69 is a level border even at the height of the corner.
TEST_F(PlanGridMouseInput, HitCodesOfTheRegions)
{
    Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDROW, 0, 0);
    for (int i = 0; i < 3; ++i) Send(PGM_ADDCOLUMN, 0, 0);
    // Row header 0..70, columns 70..280, rows 20..60.
    struct Case {
        LONG x, y;
        LRESULT hit;
    } cases[] = {{100, 10, PGHT_COLHEADER}, {140, 10, PGHT_COLUMNBORDER}, {290, 10, PGHT_RIGHTOFCOLUMNS},
                 {100, 20, PGHT_HEADERBORDER}, {35, 30, PGHT_ROWHEADER},     {35, 39, PGHT_ROWBORDER},
                 {68, 30, PGHT_LEVELBORDER},   {35, 100, PGHT_BELOWROWS},    {100, 30, HTCLIENT},
                 {100, 100, PGHT_BELOWROWS},   {10, 5, PGHT_CORNER},        {69, 5, PGHT_LEVELBORDER}};
    for (const Case& c : cases) {
        const POINT p = ScreenPoint(grid, c.x, c.y);
        // WM_NCHITTEST carries screen coordinates, so the client point has to be converted before
        // it is packed.
        EXPECT_EQ(SendMessage(grid, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(PlanGridMouseInput, ColumnBorderDragWidensEveryColumnInSteps)
{
    for (int i = 0; i < 5; ++i) Send(PGM_ADDCOLUMN, 0, 0);
    std::vector<WPARAM> widths;
    // Records the widths announced to the host and returns false, so the message is observed
    // without being answered.
    hook = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == PGM_SETCOLUMNWIDTH) widths.push_back(wParam);
        return false;
    };
    // The border after the third visible column, dragged 7 pixels: 2 steps of 3 pixels.
    SimulateMouse(grid, WM_LBUTTONDOWN, POINT{210, 10});
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{217, 10});
    SimulateMouse(grid, WM_LBUTTONUP, POINT{217, 10});
    RunPendingMessages();
    // Three columns lie left of the dragged border, so one step adds a pixel to each of them and
    // moves the border by 3. Seven pixels make two whole steps, 70 + 2 = 72, and the odd pixel is
    // lost. The width is announced once, not once per step.
    EXPECT_EQ(Send(PGM_GETCOLUMNWIDTH), 72);
    EXPECT_EQ(widths, (std::vector<WPARAM>{72}));
    EXPECT_EQ(commands, (std::vector<WORD>{PGCN_COLUMNSCHANGED}));

    // Escape cancels: the width stays where it was dragged but is not announced.
    commands.clear();
    widths.clear();
    // With columns now 72 wide, the same border has moved to 3 × 72 = 216.
    SimulateMouse(grid, WM_LBUTTONDOWN, POINT{216, 10});
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{225, 10});
    SimulateKey(grid, VK_ESCAPE, true);
    SimulateMouse(grid, WM_LBUTTONUP, POINT{225, 10});
    RunPendingMessages();
    EXPECT_TRUE(widths.empty());
    EXPECT_TRUE(commands.empty());
}

// A size drag puts the cursor on the line after every move, and each placement makes a move of its
// own: two moves waiting in a row must not keep each other's placements coming, or the release that
// arrives after them is never taken and the drag never ends. A message posted before the release lets
// the drag start while the release is still on its way.
TEST_F(PlanGridMouseInput, BorderDragOverMovesInARowEndsOnTheRelease)
{
    Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDROW, 0, 0);
    for (int i = 0; i < 3; ++i)
        Send(PGM_ADDCOLUMN, 0, 0);
    struct Case {
        const char* border;
        POINT press;
        LONG dx, dy;
        UINT get;
    } cases[] = {{"row", {35, 39}, 0, 3, PGM_GETROWHEIGHT},
                 {"column", {140, 10}, 3, 0, PGM_GETCOLUMNWIDTH},
                 {"header", {100, 20}, 0, 3, PGM_GETHEADERHEIGHT}};
    // The cases share one grid, and their order keeps the press points valid: taller rows do not
    // move the column border at x 140, and wider columns do not move the header border at y 20.
    // The header comes last because a taller header would push the row border away from y 39.
    for (const Case& c : cases) {
        const LRESULT before = Send(c.get);
        SimulateMouse(grid, WM_LBUTTONDOWN, c.press);
        SimulateMouse(grid, WM_MOUSEMOVE, POINT{c.press.x + c.dx, c.press.y + c.dy});
        const POINT last{c.press.x + 2 * c.dx, c.press.y + 2 * c.dy};
        SimulateMouse(grid, WM_MOUSEMOVE, last);
        PostMessage(grid, WM_NULL, 0, 0);
        SimulateMouse(grid, WM_LBUTTONUP, last);
        RunPendingMessages();
        EXPECT_EQ(GetCapture(), nullptr) << c.border;
        // Two moves of 3 pixels add 6, for example 20 to 26 for the row height. The column border
        // pressed is the first one, so there a pixel of travel is a pixel of width.
        EXPECT_EQ(Send(c.get), before + 6) << c.border;
    }
    commands.clear();
    SimulateMouse(grid, WM_LBUTTONDOWN, POINT{100, 5});
    SimulateMouse(grid, WM_LBUTTONUP, POINT{100, 5});
    RunPendingMessages();
    EXPECT_EQ(commands, (std::vector<WORD>{PGCN_COLUMNCLICK})) << "the grid takes the next click";
}

// Rows a, b and c start at y 20, 40 and 60. The drag picks up c at y 70, wiggles inside it and is
// released at y 53, inside b. The hook just notes the wParam of each drag query and leaves the
// answer to the default, which permits the move.
TEST_F(PlanGridMouseInput, RowMovedOntoAnotherRowBecomesItsChild)
{
    const LRESULT a = Send(PGM_ADDROW, 0, 1);
    const LRESULT b = Send(PGM_ADDROW, 0, 2);
    const LRESULT c = Send(PGM_ADDROW, 0, 3);
    std::vector<int> queries;
    hook = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == PGN_ROWDRAGQUERY) queries.push_back(static_cast<int>(wParam));
        return false;
    };
    // Row c's header cell is (0, 60)-(70, 80); with SHIFT it leaves the click and follows the cursor.
    SimulateMouse(grid, WM_LBUTTONDOWN, POINT{35, 70}, true);
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{35, 74}, true);
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{35, 73}, true);
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{35, 53}, true);
    SimulateMouse(grid, WM_LBUTTONUP, POINT{35, 53}, true);
    RunPendingMessages();
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 2);
    CollectRows rows;
    Send(PGM_ENUMROWS, 0, reinterpret_cast<LPARAM>(&rows));
    // The order is the same before and after, since c already followed b and a child is listed
    // right after its parent. The move shows in the level count, which goes from 1 to 2.
    EXPECT_EQ(rows.seen, (std::vector<LPARAM>{1, 2, 3}));
    EXPECT_EQ(Send(PGM_GETROWLINES, static_cast<WPARAM>(b)), 1);
    EXPECT_NE(std::find(gridMessages.begin(), gridMessages.end(), PGM_MAKECHILDROW), gridMessages.end());
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(queries.front(), 1);
    EXPECT_EQ(queries.back(), 2);
    EXPECT_NE(std::find(queries.begin(), queries.end(), 3), queries.end()) << "the host was asked for result 2";
    EXPECT_EQ(commands, std::vector<WORD>{}) << "a row move reports no click";
    (void)a;
    (void)c;
}

TEST_F(PlanGridMouseInput, HostThatRefusesTheDragPreventsRowMoves)
{
    Send(PGM_ADDROW, 0, 1);
    Send(PGM_ADDROW, 0, 2);
    Send(PGM_ADDROW, 0, 3);
    hook = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* answer) {
        // Refuses the query with wParam 1, the first one asked in a drag, and lets other queries
        // pass. That single refusal is enough to stop the move.
        if (message != PGN_ROWDRAGQUERY || wParam != 1) return false;
        *answer = 0;
        return true;
    };
    SimulateMouse(grid, WM_LBUTTONDOWN, POINT{35, 70}, true);
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{35, 74}, true);
    SimulateMouse(grid, WM_MOUSEMOVE, POINT{35, 53}, true);
    SimulateMouse(grid, WM_LBUTTONUP, POINT{35, 53}, true);
    RunPendingMessages();
    EXPECT_EQ(Send(PGM_GETLEVELCOUNT), 1);
    EXPECT_EQ(std::find(gridMessages.begin(), gridMessages.end(), PGM_MAKECHILDROW), gridMessages.end());
    const POINT p = ScreenPoint(grid, 100, 30);
    // The message is sent twice because the first call changes state: it finds the button up, ends
    // the mode and answers HTERROR, and the second gets the ordinary answer.
    EXPECT_EQ(SendMessage(grid, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTERROR) << "the released button ends the mode";
    EXPECT_EQ(SendMessage(grid, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
}

TEST_F(PlanGridLinks, LinkedGridsScrollTogetherAndShareTheRowHeaderWidth)
{
    HWND other = MakeGrid(0, 0, 210, 300, 150, 9);
    // Both grids have to register for linking themselves; PGS_LINKCOLUMNS in lParam names what
    // they share. Twelve columns leave room for the scrolling below.
    for (HWND g : {grid, other}) {
        for (int i = 0; i < 12; ++i) SendMessage(g, PGM_ADDCOLUMN, 0, 0);
        SendMessage(g, PGM_LINKGRID, 0, PGS_LINKCOLUMNS);
    }
    const LRESULT top = Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDROW, static_cast<WPARAM>(top), 0); // level count 2
    const LRESULT a = SendMessage(other, PGM_ADDROW, 0, 0);
    const LRESULT b = SendMessage(other, PGM_ADDROW, static_cast<WPARAM>(a), 0);
    SendMessage(other, PGM_ADDROW, static_cast<WPARAM>(b), 0); // level count 3
    Send(PGM_SYNCLINKED);
    // The grids have 2 and 3 levels but need row headers of equal total width, so that width must
    // divide by both counts. The starting 2 × 70 = 140 does not divide by 3, while 144 does.
    EXPECT_EQ(Send(PGM_GETLEVELWIDTH), 72) << "2 × 72 = 144 = 3 × 48";
    EXPECT_EQ(SendMessage(other, PGM_GETLEVELWIDTH, 0, 0), 48);

    SendMessage(grid, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(Send(PGM_GETFIRSTCOLUMN), 1);
    EXPECT_EQ(SendMessage(other, PGM_GETFIRSTCOLUMN, 0, 0), 1);
    SendMessage(other, PGM_SETCOLUMNWIDTH, 60, 0);
    // The sync goes to the grid that holds the new width, and its partner takes over the 60.
    SendMessage(other, PGM_SYNCLINKED, 0, 0);
    EXPECT_EQ(Send(PGM_GETCOLUMNWIDTH), 60);
    DestroyWindow(other);
    SendMessage(grid, WM_HSCROLL, SB_LINERIGHT, 0); // the destroyed grid left the registry
    EXPECT_EQ(Send(PGM_GETFIRSTCOLUMN), 2);
}

} // namespace
