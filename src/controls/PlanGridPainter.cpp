/*
 * Draws a grid into a device context region by region, leaving out the regions that need no
 * redrawing. Handle routes the messages: WM_PAINT stores the invalid rectangle in the grid and
 * runs Paint, while the internal message runs the same Paint on a device context passed in, after
 * laying the grid out at another size. Paint walks the row tree through DrawRows and DrawRow,
 * which call each other once per level. Cell contents go out as WM_DRAWITEM to the grid's own
 * window, and DefaultDrawItem answers those that reach Handle. paintAll and paintRect must be set
 * before Paint runs.
 */
#include "controls/PlanGridPainter.h"

#include "controls/PlanGrid.h"
#include "controls/PlanGridBase.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"

#include <algorithm>

namespace {
// The colour of the default cell drawing, shared by all grids.
COLORREF defaultColour = RGB(0, 0, 0);

// Keeps a solid one-pixel pen selected for the length of a scope. Copying is barred because two
// copies would both delete the same pen.
class PenLine {
public:
    // old_ is initialised by selecting pen_, so pen_ must stay declared before it: members are
    // initialised in the order of their declaration.
    PenLine(HDC dc, COLORREF colour) : dc_(dc), pen_(CreatePen(PS_SOLID, 1, colour)), old_(SelectObject(dc, pen_)) {}
    PenLine(const PenLine&) = delete;
    PenLine& operator=(const PenLine&) = delete;
    ~PenLine()
    {
        // The old pen goes back first, since a pen must not be deleted while it is selected into a
        // device context.
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_;
};

// A data word is read as a text only where the grid keeps its own copy (the text styles): any other word
// is the host's and may be no text at all.
const char* TextOf(bool owned, LPARAM data)
{
    // A null word also gives an empty text, so callers can pass the result straight to lstrlen.
    return owned && data ? reinterpret_cast<const char*>(data) : "";
}
} // namespace

// paintAll serves drawing into a device context passed in, where paintRect still describes the
// last WM_PAINT. Otherwise the area must really overlap paintRect; sharing an edge is not enough.
bool PlanGridPainter::Needs(const PlanGridBase& grid, const RECT& area)
{
    if (grid.paintAll) return true;
    RECT common;
    return IntersectRect(&common, &area, &grid.paintRect) != FALSE;
}

// An opaque ExtTextOut without characters fills the area with the background colour, so no brush
// is needed.
void PlanGridPainter::FillFace(HDC dc, const RECT& area)
{
    // Paint can pass an empty or inverted leftover, such as the rest below rows that reach past
    // the bottom. Needs lets it through when paintAll is set, so it is stopped here.
    if (IsRectEmpty(&area)) return;
    const COLORREF old = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    ExtTextOut(dc, static_cast<int>(area.left), static_cast<int>(area.top), ETO_OPAQUE, &area, "", 0, nullptr);
    SetBkColor(dc, old);
}

// The four edges form one path, each line starting where the last one ended: up the left side and
// along the top in the first colour, then down the right side and back along the bottom in the
// dark one. Changing the order of the calls breaks the path.
void PlanGridPainter::Frame(HDC dc, const RECT& cell, bool pressed)
{
    POINT old;
    const int l = static_cast<int>(cell.left);
    const int t = static_cast<int>(cell.top);
    const int r = static_cast<int>(cell.right);
    const int b = static_cast<int>(cell.bottom);
    MoveToEx(dc, l, b - 1, &old);
    {
        PenLine first(dc, GetSysColor(pressed ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT));
        LineTo(dc, l, t);
        LineTo(dc, r - 1, t);
    }
    {
        PenLine dark(dc, GetSysColor(COLOR_3DDKSHADOW));
        LineTo(dc, r - 1, b - 1);
        // LineTo leaves out its end point, so the line aims at l - 1 to cover the corner pixel at
        // l.
        LineTo(dc, l - 1, b - 1);
    }
    MoveToEx(dc, static_cast<int>(old.x), static_cast<int>(old.y), nullptr);
}

// Draws a small triangle at the top right of a header whose first lines are scrolled off. For a
// cell with right 60 and top 20 the box is x 50 to 57, y 23 to 26, and the apex lies at 53, 23. In
// a selected cell it moves one pixel right and down, as the text does.
void PlanGridPainter::ContinuesAbove(HDC dc, const RECT& cell, bool selected)
{
    RECT mark{cell.right - 10, cell.top + 3, cell.right - 3, cell.top + 6};
    if (selected) OffsetRect(&mark, 1, 1);
    const int l = static_cast<int>(mark.left);
    const int t = static_cast<int>(mark.top);
    const int r = static_cast<int>(mark.right);
    const int b = static_cast<int>(mark.bottom);
    POINT old;
    MoveToEx(dc, l, b, &old);
    {
        PenLine light(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        LineTo(dc, r - 1, b);
        LineTo(dc, (l + r) / 2, t);
    }
    {
        PenLine dark(dc, GetSysColor(COLOR_3DDKSHADOW));
        LineTo(dc, l - 1, b + 1);
    }
    MoveToEx(dc, static_cast<int>(old.x), static_cast<int>(old.y), nullptr);
}

// The receiver gets a rectangle that starts at 0, 0, because the viewport origin is moved to the
// item's corner for the call. The message is sent, not posted: the record lives on this stack and
// the device context must still be set up while the item is drawn.
void PlanGridPainter::SendDrawItem(PlanGridBase& grid, HDC dc, UINT kind, const RECT& item, UINT id, UINT state,
                                   LPARAM data)
{
    const HWND window = grid.Window();
    const UINT control = static_cast<UINT>(GetDlgCtrlID(window));
    DRAWITEMSTRUCT record{kind,   control, id, ODA_DRAWENTIRE, state, window, dc,
                          RECT{0, 0, item.right - item.left, item.bottom - item.top}, static_cast<ULONG_PTR>(data)};
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    // The item's corner is added to the present origin, so the call also works where the origin
    // was already moved: with an origin of 10, an item at left 40 starts at 50.
    SetViewportOrgEx(dc, static_cast<int>(origin.x + item.left), static_cast<int>(origin.y + item.top), nullptr);
    const bool face = kind == PGDI_ROWHEADER || kind == PGDI_COLUMNHEADER;
    const COLORREF old = SetBkColor(dc, GetSysColor(face ? COLOR_BTNFACE : COLOR_WINDOW));
    SendMessage(window, WM_DRAWITEM, control, reinterpret_cast<LPARAM>(&record));
    SetBkColor(dc, old);
    SetViewportOrgEx(dc, static_cast<int>(origin.x), static_cast<int>(origin.y), nullptr);
}

// Bit 0 of highlight turns the cell solid black, without text or frame. PlanGridRowMove asks for
// that highlight on the row being dragged.
void PlanGridPainter::PaintRowHeaderCell(PlanGridBase& grid, HDC dc, const PlanGridRow& row, const RECT& cell)
{
    if (row.highlight & 1) {
        FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    const COLORREF old = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (grid.Layout().style & PGS_OWNERROWHDR) {
        SendDrawItem(grid, dc, PGDI_ROWHEADER, cell, static_cast<UINT>(row.index), row.selected, row.data);
    } else {
        const int inset = row.selected ? 3 : 2;
        const char* text = TextOf(row.ownsData, row.data);
        ExtTextOut(dc, static_cast<int>(cell.left) + inset, static_cast<int>(cell.top) + inset,
                   ETO_CLIPPED | ETO_OPAQUE, &cell, text, static_cast<UINT>(lstrlen(text)), nullptr);
    }
    // The frame follows the contents, since the opaque text fill covers the whole cell and would
    // wipe it out.
    Frame(dc, cell, row.selected);
    SetBkColor(dc, old);
}

void PlanGridPainter::PaintColumnHeaderCell(PlanGridBase& grid, HDC dc, const PlanGridColumn& column, const RECT& cell)
{
    const COLORREF old = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (grid.Layout().style & PGS_OWNERCOLHDR) {
        SendDrawItem(grid, dc, PGDI_COLUMNHEADER, cell, static_cast<UINT>(column.index), column.selected, column.data);
    } else {
        // A selected cell has its text one pixel further in, to go with the pressed frame.
        const int inset = column.selected ? 3 : 2;
        const char* text = TextOf(column.ownsData, column.data);
        ExtTextOut(dc, static_cast<int>(cell.left) + inset, static_cast<int>(cell.top) + inset,
                   ETO_CLIPPED | ETO_OPAQUE, &cell, text, static_cast<UINT>(lstrlen(text)), nullptr);
    }
    Frame(dc, cell, column.selected);
    SetBkColor(dc, old);
}

void PlanGridPainter::PaintNewItemCell(PlanGridBase& grid, HDC dc, const RECT& cell, LPARAM payload)
{
    HGDIOBJ font = SelectObject(dc, grid.Layout().font ? grid.Layout().font : GetStockObject(ANSI_VAR_FONT));
    FillFace(dc, cell);
    // The id -1 keeps DefaultDrawItem from reading the payload as a text pointer, whatever the
    // grid's style.
    SendDrawItem(grid, dc, PGDI_ROWHEADER, cell, static_cast<UINT>(-1), 0, payload);
    Frame(dc, cell, false);
    SelectObject(dc, font);
}

// A leaf draws a header that stretches to the right end of the header area, and its strip of
// cells. A row with children draws a header one level wide and leaves the cells to its
// descendants. skip is the number of the row's lines hidden above the band.
void PlanGridPainter::DrawRow(PlanGridBase& grid, HDC dc, const PlanGridRow& row, const RECT& band, int skip)
{
    PlanGridLayout& l = grid.Layout();
    if (row.children.empty()) {
        const RECT header{band.left, band.top, l.rowHeader.right, band.bottom};
        if (!row.newItem && Needs(grid, header)) PaintRowHeaderCell(grid, dc, row, header);
        const RECT strip{l.cells.left, band.top, band.right, band.bottom};
        if (Needs(grid, strip))
            SendDrawItem(grid, dc, PGDI_ROW, strip, static_cast<UINT>(row.index), row.selected, row.data);
        return;
    }
    const RECT header{band.left, band.top, band.left + l.levelWidth, band.bottom};
    if (Needs(grid, header)) {
        if (!row.newItem) PaintRowHeaderCell(grid, dc, row, header);
        if (skip > 0) ContinuesAbove(dc, header, row.selected);
    }
    // The children share the parent's visible top, so they get the same skip and start one level
    // further right.
    DrawRows(grid, dc, row, band.left + l.levelWidth, band.top, skip);
}

// Stacks the children from top downwards and returns the bottom of the last one, which may lie
// past the header area. With skip 3, a row height of 20 and children of 2 and 4 lines, the first
// is passed over, skip falls to 1, and the second gets a band of 3 lines, 60 pixels high.
LONG PlanGridPainter::DrawRows(PlanGridBase& grid, HDC dc, const PlanGridRow& parent, LONG left, LONG top, int skip)
{
    PlanGridLayout& l = grid.Layout();
    const LONG right = l.UsedRight();
    for (const PlanGridRow* row : parent.children) {
        const int lines = l.Lines(*row);
        if (skip >= lines) {
            skip -= lines;
            continue;
        }
        const RECT band{left, top, right, top + static_cast<LONG>(lines - skip) * l.rowHeight};
        if (Needs(grid, band)) DrawRow(grid, dc, *row, band, skip);
        skip = std::max(0, skip - lines);
        // top moves on even when the band was not redrawn, or the rows below would be drawn too
        // high.
        top = band.bottom;
        if (top >= l.rowHeader.bottom) break;
    }
    return top;
}

void PlanGridPainter::Paint(PlanGridBase& grid, HDC dc)
{
    PlanGridLayout& l = grid.Layout();
    l.EnsureFirstLines();
    HGDIOBJ oldFont = SelectObject(dc, l.font ? l.font : GetStockObject(ANSI_VAR_FONT));
    const RECT corner{0, 0, l.colHeader.left, l.colHeader.bottom};
    if (Needs(grid, corner)) FillFace(dc, corner);

    const LONG usedRight = l.UsedRight();
    RECT rowsRegion;
    UnionRect(&rowsRegion, &l.rowHeader, &l.cells);
    if (Needs(grid, rowsRegion)) {
        // The background goes out before the rows and the overlay after them, so that each lands
        // on its own side of the cells.
        if (Needs(grid, l.cells)) SendDrawItem(grid, dc, PGDI_BACKGROUND, l.cells, 0, 0, 0);
        const LONG bottom = DrawRows(grid, dc, *l.Root(), l.rowHeader.left, l.rowHeader.top, l.firstRow);
        if (Needs(grid, l.cells)) SendDrawItem(grid, dc, PGDI_OVERLAY, l.cells, 0, 0, 0);
        const RECT rest{l.rowHeader.left, bottom, usedRight, l.rowHeader.bottom};
        if (Needs(grid, rest)) FillFace(dc, rest);
    }

    if (Needs(grid, l.colHeader)) {
        LONG x = l.colHeader.left;
        for (int c = l.firstColumn; c < l.ColumnCount() && x < l.colHeader.right; ++c) {
            // The last visible column is cut off at the right end of the header area.
            const RECT cell{x, l.colHeader.top, std::min<LONG>(x + l.columnWidth, l.colHeader.right), l.colHeader.bottom};
            if (Needs(grid, cell)) PaintColumnHeaderCell(grid, dc, *l.Column(c), cell);
            x += l.columnWidth;
        }
        const RECT rest{std::min(x, l.colHeader.right), l.colHeader.top, l.colHeader.right, l.colHeader.bottom};
        if (Needs(grid, rest)) FillFace(dc, rest);
    }

    const RECT rightOfColumns{usedRight, l.cells.top, l.cells.right, l.cells.bottom};
    if (Needs(grid, rightOfColumns)) FillFace(dc, rightOfColumns);
    const RECT bottomRight{l.cells.right, l.cells.bottom, l.client.right, l.client.bottom};
    if (Needs(grid, bottomRight)) FillFace(dc, bottomRight);
    const RECT belowRowHeader{0, l.rowHeader.bottom, l.rowHeader.right, l.client.bottom};
    if (Needs(grid, belowRowHeader)) FillFace(dc, belowRowHeader);

    const int usedBottom = static_cast<int>(l.UsedBottom());
    // The clipping holds the grid lines inside the used cells and is undone by RestoreDC. The pens
    // are released in their own blocks before that.
    SaveDC(dc);
    IntersectClipRect(dc, static_cast<int>(l.cells.left), static_cast<int>(l.cells.top), static_cast<int>(usedRight),
                      usedBottom);
    if (l.style & PGS_VERTLINES) {
        PenLine shadow(dc, GetSysColor(COLOR_BTNSHADOW));
        for (int k = 1; l.firstColumn + k < l.ColumnCount(); ++k) {
            // Each line takes the last pixel column of a grid column: with cells.left 100 and a
            // width of 80 the first is at x 179. The loop leaves out the right edge of the last
            // column.
            const LONG x = l.cells.left + static_cast<LONG>(k) * l.columnWidth - 1;
            if (x > l.cells.right) break;
            MoveToEx(dc, static_cast<int>(x), static_cast<int>(l.cells.top), nullptr);
            LineTo(dc, static_cast<int>(x), static_cast<int>(l.cells.bottom));
        }
    }
    if (l.style & PGS_HORZLINES) {
        // The horizontal lines are prepared and not drawn.
        PenLine face(dc, GetSysColor(COLOR_BTNFACE));
    }
    RestoreDC(dc, -1);
    SelectObject(dc, oldFont);
}

// Takes only the width and height from rcPaint and draws from 0, 0. The grid's own layout is
// changed for the time of the drawing, so the old size must be laid out again before returning.
void PlanGridPainter::PaintIntoDC(PlanGridBase& grid, HDC dc, const PAINTSTRUCT& size)
{
    PlanGridLayout& l = grid.Layout();
    const RECT saved = l.client;
    auto layOut = [&](LONG width, LONG height) {
        l.client = RECT{0, 0, width, height};
        l.colHeader.right = width;
        l.rowHeader.bottom = height;
        l.Relayout();
    };
    layOut(size.rcPaint.right - size.rcPaint.left, size.rcPaint.bottom - size.rcPaint.top);
    grid.paintAll = 1;
    Paint(grid, dc);
    grid.paintAll = 0;
    layOut(saved.right, saved.bottom);
}

// Fills the item with the shared colour and then advances that colour, so successive items differ.
// The steps of 8, 16 and 32 wrap at 256, which brings the same colour back after 32 items.
void PlanGridPainter::DefaultDrawItem(PlanGridBase& grid, const DRAWITEMSTRUCT& item)
{
    const COLORREF old = SetBkColor(item.hDC, defaultColour);
    const DWORD style = grid.Layout().style;
    // Background, overlay and new items fail this test and get an empty text, as do kinds whose
    // text style is off.
    const bool owned = item.itemID != static_cast<UINT>(-1) &&
                       (((item.CtlType == PGDI_ROW || item.CtlType == PGDI_ROWHEADER) && (style & PGS_ROWTEXT)) ||
                        (item.CtlType == PGDI_COLUMNHEADER && (style & PGS_COLUMNTEXT)));
    const char* text = TextOf(owned, static_cast<LPARAM>(item.itemData));
    ExtTextOut(item.hDC, static_cast<int>(item.rcItem.left), static_cast<int>(item.rcItem.top),
               ETO_CLIPPED | ETO_OPAQUE, &item.rcItem, text, static_cast<UINT>(lstrlen(text)), nullptr);
    SetBkColor(item.hDC, old);
    defaultColour = RGB((GetRValue(defaultColour) + 8) & 0xFF, (GetGValue(defaultColour) + 16) & 0xFF,
                        (GetBValue(defaultColour) + 32) & 0xFF);
}

bool PlanGridPainter::Handle(PlanGridBase& grid, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(grid.Window(), &paint);
        // Needs reads this copy, so it must be stored before Paint runs.
        grid.paintRect = paint.rcPaint;
        if (dc) Paint(grid, dc);
        EndPaint(grid.Window(), &paint);
        *result = 0;
        return true;
    }
    if (message == WM_DRAWITEM) {
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) DefaultDrawItem(grid, *item);
        *result = TRUE;
        return true;
    }
    if (message == PlanGridInternalMessage()) {
        const auto* size = reinterpret_cast<const PAINTSTRUCT*>(lParam);
        if (wParam && size) PaintIntoDC(grid, reinterpret_cast<HDC>(wParam), *size);
        *result = 0;
        return true;
    }
    return false;
}
