/*
 * Paints a small building plan through the grid's owner-draw messages and checks the picture as it
 * appears in the Qt widget behind the parent window. DrawPlan looks up names and bars by row
 * index, so the test must add its rows in the order of those tables. The sizes the test sets must
 * also match the numbers in the drawing code. After the pending messages have run, the widget is
 * grabbed into an image and compared at chosen points.
 */
#include "GridFixture.h"

#include "controls/PlanGridMessages.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>

#include <cstdlib>
#include <string>

namespace {

// A bar in units of columns: it starts at column first and spans length columns. Length 0 means
// that the row has no bar.
struct Bar {
    int first;
    int length;
    COLORREF colour;
    const char* label;
};

// Indexed by row, like bars below. Index 0 is the root, which has no name, so both tables hold
// seven entries and the item checks stop at 6.
const char* const names[] = {"", "Harbour", "Piling", "Quay wall", "School", "Roof", "Week duty"};
const Bar bars[] = {{0, 0, 0, ""},           {0, 0, 0, ""},
                    {0, 3, RGB(90, 150, 220), "JH, KL"}, {2, 4, RGB(90, 190, 120), "MB"},
                    {0, 0, 0, ""},           {1, 3, RGB(230, 160, 60), "AS, PR, TN"},
                    {4, 2, RGB(200, 90, 90), "Night"}};

void Text(HDC dc, const RECT& box, const char* text, UINT format)
{
    // DrawText takes a non-const rectangle, hence the copy. DT_VCENTER works only together with
    // DT_SINGLELINE.
    RECT r = box;
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text, -1, &r, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

bool DrawPlan(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* answer)
{
    if (message != WM_DRAWITEM) return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    if (item->CtlType == PGDI_COLUMNHEADER) {
        const std::string week = "Week " + std::to_string(item->itemID + 14);
        Text(dc, r, week.c_str(), DT_CENTER);
    } else if (item->CtlType == PGDI_ROWHEADER && item->itemID < 7) {
        // The name stays in the top 20 pixels, so a parent as high as its two children shows it
        // beside the first child and not in the middle.
        RECT inner{r.left + 4, r.top, r.right, r.top + 20};
        Text(dc, inner, names[item->itemID], DT_LEFT);
    } else if (item->CtlType == PGDI_ROW && item->itemID < 7) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
        const Bar& bar = bars[item->itemID];
        if (bar.length > 0) {
            // The rectangle counts from the strip's own origin, where x 0 is the left edge of
            // column 0. The factor 80 must equal the column width set in the test. Row 3 starts at
            // column 2 and spans 4, giving x 163 to 477.
            RECT box{bar.first * 80 + 3, 4, (bar.first + bar.length) * 80 - 3, r.bottom - 4};
            HBRUSH brush = CreateSolidBrush(bar.colour);
            HGDIOBJ oldBrush = SelectObject(dc, brush);
            Rectangle(dc, box.left, box.top, box.right, box.bottom);
            // GDI cannot delete an object that is still selected into a DC, so the old brush goes
            // back first; the pen below follows the same order.
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
            SetTextColor(dc, RGB(255, 255, 255));
            Text(dc, box, bar.label, DT_CENTER);
            SetTextColor(dc, RGB(0, 0, 0));
        }
        HPEN grid = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
        HGDIOBJ oldPen = SelectObject(dc, grid);
        MoveToEx(dc, 0, static_cast<int>(r.bottom - 1), nullptr);
        LineTo(dc, static_cast<int>(r.right), static_cast<int>(r.bottom - 1));
        SelectObject(dc, oldPen);
        DeleteObject(grid);
    }
    *answer = TRUE;
    return true;
}

using PlanGridPicture = GridFixture;

// Also the picture of the control in the documentation: set ORIBAST_SCREENSHOT to a file name to keep it.
TEST_F(PlanGridPicture, OwnerDrawnPlanShowsInTheWidget)
{
    hook = DrawPlan;
    MoveWindow(grid, 0, 0, 560, 190, TRUE);
    Send(PGM_SETSTYLE, 0, PGS_VERTLINES | PGS_OWNERCOLHDR | PGS_OWNERROWHDR | PGS_VSCROLL);
    Send(PGM_SETCOLUMNWIDTH, 80);
    Send(PGM_SETROWHEIGHT, 24);
    Send(PGM_SETLEVELWIDTH, 75);
    // Rows get indexes 1 to 6 in the order they are added, which ties them to names and bars. Rows
    // 1 and 4 are parents and have no bar of their own.
    const LRESULT harbour = Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDROW, static_cast<WPARAM>(harbour), 0);
    Send(PGM_ADDROW, static_cast<WPARAM>(harbour), 0);
    const LRESULT school = Send(PGM_ADDROW, 0, 0);
    Send(PGM_ADDROW, static_cast<WPARAM>(school), 0);
    Send(PGM_ADDROW, 0, 0);
    for (int i = 0; i < 6; ++i) Send(PGM_ADDCOLUMN, 0, 0);
    Send(PGM_SETCOLUMNSEL, 2, 1);
    RunPendingMessages();

    QWidget* widget = WindowTable::Instance().Find(parent)->widget;
    const QImage shot = widget->grab(QRect(0, 0, 560, 190)).toImage();
    // The quay wall bar (row 3, columns 2 to 5) lies right of the 150-pixel row header, on the second line.
    EXPECT_EQ(QColor(shot.pixel(150 + 200, 20 + 24 + 12)).rgb() & 0xFFFFFF, 0x5ABE78u);
    // The four leaf rows end at 20 + 4 × 24 = 116, so y 150 and y 185 both lie below them.
    EXPECT_EQ(QColor(shot.pixel(10, 20 + 5 * 24 + 10)).rgb(), QColor(shot.pixel(5, 185)).rgb()) << "face below rows";
    if (const char* file = std::getenv("ORIBAST_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(file));
    }
}

} // namespace
