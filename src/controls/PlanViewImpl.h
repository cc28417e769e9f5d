/*
 * Turns calls on a plan grid into window messages, and the grid's messages back into virtual
 * hooks. A setter such as SetColumnWidth sends its message to the host's own window; the host's
 * message map leads it to a static handler here, which calls the hooks around, after or in place
 * of the grid's own procedure, reached through Default(). The send is synchronous, so the hooks
 * have run before the setter returns. Coordinates pass between client, cell and row space by way
 * of the cell area rectangle and the grid's row functions.
 */
#pragma once

#include "controls/IPlanGrid.h"
#include "controls/PlanGrid.h"
#include "controls/PlanGridItemFunctor.h"
#include "controls/PlanGridMessages.h"
#include "controls/RowDragQuery.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <algorithm>

// IPlanGrid for a host G (a framework window object derived from this class) whose window is a plan
// grid: every operation is a message to the host's own window, answered unchanged. The host hears the
// grid's notifications through the hooks, which its message map (GridMessageEntries) calls before the
// grid's own procedure sees the message; a hook that does not pass the message on keeps the grid from
// processing it.
template <class G> class PlanViewImpl : public virtual IPlanGrid
{
public:
    // Nothing is cached in this class: each getter asks the grid again, so a loop that needs a
    // steady value should keep it in a local.
    int GetRowLevelCount() override { return Int(Send(PGM_GETLEVELCOUNT)); }
    int GetColumnCount() override { return Int(Send(PGM_GETCOLUMNCOUNT)); }
    int GetRowLineCount() override { return Int(Send(PGM_GETLINECOUNT)); }
    // Client and cell coordinates differ only by this rectangle's top-left corner; the converters
    // below give up with 0 when this answers 0.
    int GetCellAreaRect(RECT& rect) override { return PlanGridGetCellRect(Window(), &rect); }

    LONG GetUsedCellRect(RECT& rect) override
    {
        GetCellAreaRect(rect);
        // A grid without a row height (its window gone) still ends the walk.
        const LONG step = std::max(1, GetRowHeight());
        for (LONG y = rect.top; y < rect.bottom; y += step) {
            // Probes 4 pixels inside the line rather than on its border. ClientToRow takes the
            // point by reference and may change it, so each turn builds a new one.
            POINT probe{rect.left + 4, y + 4};
            if (!ClientToRow(probe)) {
                rect.bottom = std::min(rect.bottom, y);
                break;
            }
        }
        // Columns before the first visible one do not count: 10 columns, first column 3 and width
        // 50 give (10 - 3) * 50 = 350. The cell area's own edge wins if it is nearer.
        rect.right = std::min(rect.right, rect.left + UsedColumnsWidth());
        return rect.bottom;
    }

    // The row argument is ignored: the result is the size of a single line placed at 0,0, even for
    // a row that covers several lines.
    int GetRowLineExtent(int, RECT& rect) override
    {
        RECT cells;
        if (!GetCellAreaRect(cells)) return 0;
        rect = RECT{0, 0, std::min(cells.right - cells.left, UsedColumnsWidth()), GetRowHeight()};
        return 1;
    }

    int ClientToCellRect(RECT& rect) override
    {
        return Corners(rect, [this](POINT& p) { return ClientToCell(p); });
    }

    // With the cell area at 60,40 the client point 75,50 becomes 15,10. The point stays unchanged
    // when the answer is 0.
    int ClientToCell(POINT& point) override
    {
        RECT cells;
        if (!GetCellAreaRect(cells)) return 0;
        point.x -= cells.left;
        point.y -= cells.top;
        return 1;
    }

    int CellToClientRect(RECT& rect) override
    {
        return Corners(rect, [this](POINT& p) { return CellToClient(p); });
    }

    int CellToClient(POINT& point) override
    {
        RECT cells;
        if (!GetCellAreaRect(cells)) return 0;
        point.x += cells.left;
        point.y += cells.top;
        return 1;
    }

    // Each corner is looked up on its own, and only the row under the top-left one is returned. A
    // rectangle that spans several rows is therefore reported under the row where it starts.
    int ClientToRowRect(RECT& rect) override
    {
        POINT topLeft{rect.left, rect.top};
        POINT bottomRight{rect.right, rect.bottom};
        const int row = PlanGridRowFromPoint(Window(), &topLeft);
        PlanGridRowFromPoint(Window(), &bottomRight);
        rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        return row;
    }

    int ClientToRow(POINT& point) override { return PlanGridRowFromPoint(Window(), &point); }

    // Both corners are converted against the same row, and rect is written only after both
    // succeed. A 0 answer leaves it as it was, which Corners does not promise.
    int RowToClientRect(int row, RECT& rect) override
    {
        POINT topLeft{rect.left, rect.top};
        POINT bottomRight{rect.right, rect.bottom};
        if (!PlanGridRowToClient(Window(), row, &topLeft) ||
            !PlanGridRowToClient(Window(), row, &bottomRight))
            return 0;
        rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        return 1;
    }

    int RowToClient(int row, POINT& point) override { return PlanGridRowToClient(Window(), row, &point); }

    // Goes by way of client coordinates, then takes off the cell area's origin; the rectangle must
    // be given relative to the row.
    int RowToCellRect(int row, RECT& rect) override
    {
        if (!RowToClientRect(row, rect)) return 0;
        RECT cells;
        GetCellAreaRect(cells);
        rect = RECT{rect.left - cells.left, rect.top - cells.top, rect.right - cells.left,
                    rect.bottom - cells.top};
        return 1;
    }

    int RowToCell(int row, POINT& point) override
    {
        if (!RowToClient(row, point)) return 0;
        RECT cells;
        GetCellAreaRect(cells);
        point.x -= cells.left;
        point.y -= cells.top;
        return 1;
    }

    // A failed first step skips the second. The argument may already hold client coordinates when
    // 0 comes back, so use it only after a non-zero answer.
    int CellToRowRect(RECT& rect) override { return CellToClientRect(rect) ? ClientToRowRect(rect) : 0; }
    int CellToRow(POINT& point) override { return CellToClient(point) ? ClientToRow(point) : 0; }

    // Calls the virtual AddColumn, so a host that overrides AddColumn changes both.
    int AppendColumn(LPARAM data) override { return AddColumn(data); }
    int AddColumn(LPARAM data) override { return Int(Send(PGM_ADDCOLUMN, 0, data)); }
    int DeleteColumn(int column) override { return Int(Send(PGM_DELETECOLUMN, Index(column))); }
    LPARAM SetColumnData(int column, LPARAM data) override
    {
        return Send(PGM_SETCOLUMNDATA, Index(column), data);
    }
    LPARAM GetColumnData(int column) override { return Send(PGM_GETCOLUMNDATA, Index(column)); }
    int SetColumnSelected(int column, int selected) override
    {
        return Int(Send(PGM_SETCOLUMNSEL, Index(column), selected));
    }
    int IsColumnSelected(int column) override { return Int(Send(PGM_GETCOLUMNSEL, Index(column))); }
    // When the host's map includes the shared entries, this runs OnColumnWidthChanging and
    // OnColumnWidthChanged before it returns. Calling it again from either hook without a stop
    // condition would recurse.
    int SetColumnWidth(int width) override { return Int(Send(PGM_SETCOLUMNWIDTH, Index(width))); }
    int GetColumnWidth() override { return Int(Send(PGM_GETCOLUMNWIDTH)); }
    int SetColumnHeaderHeight(int height) override { return Int(Send(PGM_SETHEADERHEIGHT, Index(height))); }
    int GetColumnHeaderHeight() override { return Int(Send(PGM_GETHEADERHEIGHT)); }
    int SetFirstColumn(int column) override { return Int(Send(PGM_SETFIRSTCOLUMN, Index(column))); }
    int GetFirstColumn() override { return Int(Send(PGM_GETFIRSTCOLUMN)); }

    // The insert, add and append forms all end in the same message; parent 0 is what the top-row
    // forms pass.
    int InsertRow(int parent, LPARAM data) override { return AddRow(parent, data); }
    int AddRow(int parent, LPARAM data) override { return Int(Send(PGM_ADDROW, Index(parent), data)); }
    int AddTopRow(LPARAM data) override { return AddRow(0, data); }
    int AppendTopRow(LPARAM data) override { return AddRow(0, data); }
    int DeleteRow(int row) override { return Int(Send(PGM_DELETEROW, Index(row))); }
    LPARAM SetRowData(int row, LPARAM data) override { return Send(PGM_SETROWDATA, Index(row), data); }
    LPARAM GetRowData(int row) override { return Send(PGM_GETROWDATA, Index(row)); }
    int SetRowSelected(int row, int selected) override
    {
        return Int(Send(PGM_SETROWSEL, Index(row), selected));
    }
    int IsRowSelected(int row) override { return Int(Send(PGM_GETROWSEL, Index(row))); }
    int SetRowLevelWidth(int width) override { return Int(Send(PGM_SETLEVELWIDTH, Index(width))); }
    int GetRowLevelWidth() override { return Int(Send(PGM_GETLEVELWIDTH)); }
    int SetRowHeight(int height) override { return Int(Send(PGM_SETROWHEIGHT, Index(height))); }
    int GetRowHeight() override { return Int(Send(PGM_GETROWHEIGHT)); }
    int SetFirstRow(int line) override { return Int(Send(PGM_SETFIRSTROW, Index(line))); }
    int GetFirstRow() override { return Int(Send(PGM_GETFIRSTROW)); }
    int SetRowLines(int row, int lines) override { return Int(Send(PGM_SETROWLINES, Index(row), lines)); }
    int GetRowLines(int row) override { return Int(Send(PGM_GETROWLINES, Index(row))); }

    int BeginAddItem(LPARAM payload) override { return StartAddItem(0, payload); }
    int StartAddItem(int kind, LPARAM payload) override
    {
        return Int(Send(PGM_STARTADDITEM, Index(kind), payload));
    }
    // The functor's address travels in the message. SendMessage returns only after the message is
    // handled, so a functor on the caller's stack lives through the enumeration.
    int EnumRows(PlanGridItemFunctor& functor) override
    {
        return Int(Send(PGM_ENUMROWS, 0, reinterpret_cast<LPARAM>(&functor)));
    }

    // The style travels in lParam, with wParam 0, and the grid's answer is returned as it comes.
    DWORD SetGridStyle(DWORD style)
    {
        return static_cast<DWORD>(Send(PGM_SETSTYLE, 0, static_cast<LPARAM>(style)));
    }
    DWORD GetGridStyle() { return static_cast<DWORD>(Send(PGM_GETSTYLE)); }
    void SyncLinkedGrids() { Send(PGM_SYNCLINKED); }
    void ResetGrid() { Send(PGM_RESETCONTENT); }

    // The message map entries both hosts share.
    static const MessageMapEntry* GridMessageEntries();

protected:
    PlanViewImpl() = default;

    // The changing and changed hooks both receive the value asked for, taken from the message, not
    // the one the grid settled on. A hook that needs the real value should call the getter once
    // the change is done.
    virtual void OnColumnWidthChanging(int) {}
    virtual void OnColumnWidthChanged(int) {}
    virtual void OnFirstColumnChanging(int) {}
    virtual void OnFirstColumnChanged(int) {}
    virtual void OnColumnsScrolled(int) {}
    virtual void OnFirstRowChanging(int) {}
    virtual void OnFirstRowChanged(int) {}
    virtual void OnRowsScrolled(int) {}
    // Reached from DrawItem according to the record's CtlType. The defaults paint nothing, so a
    // host overrides just the parts it draws.
    virtual void DrawColumnHeader(const DRAWITEMSTRUCT&) {}
    virtual void DrawRowHeader(const DRAWITEMSTRUCT&) {}
    virtual void DrawRow(const DRAWITEMSTRUCT&) {}
    virtual void DrawBackground(const DRAWITEMSTRUCT&) {}
    virtual void DrawOverlay(const DRAWITEMSTRUCT&) {}
    virtual void OnColumnHeaderLButtonDown(int) {}
    // Windows reports the second of two quick presses as a double click instead of a button down.
    // Forwarding it lets a host that handles only the press see both.
    virtual void OnColumnHeaderLButtonDblClk(int column) { OnColumnHeaderLButtonDown(column); }
    virtual void OnColumnHeaderLButtonUp(int) {}
    virtual void OnColumnHeaderRButtonDown(int) {}
    virtual void OnColumnHeaderRButtonDblClk(int column) { OnColumnHeaderRButtonDown(column); }
    virtual void OnColumnHeaderRButtonUp(int) {}
    virtual void OnRowHeaderLButtonDown(int) {}
    virtual void OnRowHeaderLButtonDblClk(int row) { OnRowHeaderLButtonDown(row); }
    virtual void OnRowHeaderLButtonUp(int) {}
    virtual void OnRowHeaderRButtonDown(int) {}
    virtual void OnRowHeaderRButtonDblClk(int row) { OnRowHeaderRButtonDown(row); }
    virtual void OnRowHeaderRButtonUp(int) {}
    // The defaults from here on pass the message to the grid. An override that leaves out
    // Default() stops the grid from acting, so OnDeleteRow can refuse a deletion simply by
    // returning.
    virtual void OnDeleteRow(int) { Host().Default(); }
    virtual LRESULT OnMakeChildRow(int, int) { return Host().Default(); }
    virtual LRESULT OnMoveRowAfter(int, int) { return Host().Default(); }
    virtual LRESULT OnQuery(WPARAM, LPARAM) { return Host().Default(); }
    virtual LRESULT OnRowDragQuery(int, RowDragQuery*) { return Host().Default(); }
    virtual LRESULT OnCanAddItem(int) { return Host().Default(); }
    virtual LRESULT OnGetAddItemData(LPARAM) { return Host().Default(); }
    virtual void OnReleaseAddItemData(LPARAM) { Host().Default(); }

private:
    // The cast holds only if this object really is the base part of a G, so a host must name
    // itself as the template argument.
    G& Host() { return static_cast<G&>(*this); }
    HWND Window() { return Host().m_hWnd; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessage(Window(), message, wParam, lParam);
    }
    // Answers and indexes travel as the message's words; the grid's own rules apply to what arrives.
    static int Int(LRESULT value) { return static_cast<int>(value); }
    // Widening through the signed LONG_PTR keeps negative values intact: -1 travels as all one
    // bits, and Arg turns it back into -1 on the receiving side.
    static WPARAM Index(int value) { return static_cast<WPARAM>(static_cast<LONG_PTR>(value)); }

    LONG UsedColumnsWidth()
    {
        // A column covers up to 131,040 minutes after scaling: the product is taken in 64 bits.
        return static_cast<LONG>(GetColumnCount() - GetFirstColumn()) * static_cast<LONG>(GetColumnWidth());
    }

    // Converts the corners one after the other and stores the first before trying the second. If
    // the second fails, rect is left half converted, so callers must discard it on a 0 answer.
    template <class Convert> static int Corners(RECT& rect, Convert convert)
    {
        POINT topLeft{rect.left, rect.top};
        if (!convert(topLeft)) return 0;
        rect.left = topLeft.x;
        rect.top = topLeft.y;
        POINT bottomRight{rect.right, rect.bottom};
        if (!convert(bottomRight)) return 0;
        rect.right = bottomRight.x;
        rect.bottom = bottomRight.y;
        return 1;
    }

    // Goes down to G first and then up to this base, because CWnd and PlanViewImpl are separate
    // bases of the host and may lie at different addresses. The handlers below are therefore valid
    // only in the message map of a G.
    static PlanViewImpl& Impl(CWnd& window) { return static_cast<G&>(window); }
    static int Arg(WPARAM value) { return static_cast<int>(static_cast<LONG_PTR>(value)); }
    static LRESULT DrawItem(CWnd& window, WPARAM, LPARAM lParam);
    template <void (PlanViewImpl::*Before)(int), void (PlanViewImpl::*After)(int)>
    static LRESULT Around(CWnd& window, WPARAM wParam, LPARAM);
    template <void (PlanViewImpl::*After)(int)> static LRESULT Following(CWnd& window, WPARAM wParam, LPARAM);
    template <void (PlanViewImpl::*Hook)(int)> static LRESULT Notice(CWnd& window, WPARAM wParam, LPARAM);
};

template <class G> LRESULT PlanViewImpl<G>::DrawItem(CWnd& window, WPARAM, LPARAM lParam)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // A missing record still counts as handled, and no hook is called.
    if (!item) return TRUE;
    PlanViewImpl& impl = Impl(window);
    switch (item->CtlType) {
    case PGDI_ROW:
        impl.DrawRow(*item);
        break;
    case PGDI_ROWHEADER:
        impl.DrawRowHeader(*item);
        break;
    case PGDI_COLUMNHEADER:
        impl.DrawColumnHeader(*item);
        break;
    case PGDI_BACKGROUND:
        impl.DrawBackground(*item);
        break;
    case PGDI_OVERLAY:
        impl.DrawOverlay(*item);
        break;
    default:
        break;
    }
    // An unlisted kind is also answered TRUE. Default() is not called on this path, so what the
    // hooks paint is all the painting done for the message.
    return TRUE;
}

// Calls one hook before and one after the grid's own handling, both with the message's wParam. The
// calls through member pointers still dispatch virtually, so the table can name the base hooks and
// reach the host's overrides. The grid's answer is kept across the second hook and returned.
template <class G>
template <void (PlanViewImpl<G>::*Before)(int), void (PlanViewImpl<G>::*After)(int)>
LRESULT PlanViewImpl<G>::Around(CWnd& window, WPARAM wParam, LPARAM)
{
    PlanViewImpl& impl = Impl(window);
    (impl.*Before)(Arg(wParam));
    const LRESULT answer = window.Default();
    (impl.*After)(Arg(wParam));
    return answer;
}

// Lets the grid handle the message first, so the hook finds the grid's work on it already done.
template <class G>
template <void (PlanViewImpl<G>::*After)(int)>
LRESULT PlanViewImpl<G>::Following(CWnd& window, WPARAM wParam, LPARAM)
{
    const LRESULT answer = window.Default();
    (Impl(window).*After)(Arg(wParam));
    return answer;
}

// Hands the message to the hook alone: the grid sees it only if the hook calls Default(). The
// sender gets 0 in either case, since a hook of this kind has no return value.
template <class G>
template <void (PlanViewImpl<G>::*Hook)(int)>
LRESULT PlanViewImpl<G>::Notice(CWnd& window, WPARAM wParam, LPARAM)
{
    (Impl(window).*Hook)(Arg(wParam));
    return 0;
}

// Each host type gets its own static table, because the handlers cast to that type. The pointer
// stays valid for the life of the program, and the zero entry ends the list, so new entries go
// before it. The lambdas serve hooks that need lParam or return an answer.
template <class G> const MessageMapEntry* PlanViewImpl<G>::GridMessageEntries()
{
    using P = PlanViewImpl;
    // clang-format off
    static const MessageMapEntry entries[] = {
        {WM_DRAWITEM, &DrawItem},
        {PGM_SETCOLUMNWIDTH, &Around<&P::OnColumnWidthChanging, &P::OnColumnWidthChanged>},
        {PGM_SETFIRSTCOLUMN, &Around<&P::OnFirstColumnChanging, &P::OnFirstColumnChanged>},
        {PGN_BEFOREHSCROLL, &Following<&P::OnColumnsScrolled>},
        {PGM_SETFIRSTROW, &Around<&P::OnFirstRowChanging, &P::OnFirstRowChanged>},
        {PGN_BEFOREVSCROLL, &Following<&P::OnRowsScrolled>},
        {PGN_COLHDR_LDOWN, &Notice<&P::OnColumnHeaderLButtonDown>},
        {PGN_COLHDR_LDBLCLK, &Notice<&P::OnColumnHeaderLButtonDblClk>},
        {PGN_COLHDR_LUP, &Notice<&P::OnColumnHeaderLButtonUp>},
        {PGN_COLHDR_RDOWN, &Notice<&P::OnColumnHeaderRButtonDown>},
        {PGN_COLHDR_RDBLCLK, &Notice<&P::OnColumnHeaderRButtonDblClk>},
        {PGN_COLHDR_RUP, &Notice<&P::OnColumnHeaderRButtonUp>},
        {PGN_ROWHDR_LDOWN, &Notice<&P::OnRowHeaderLButtonDown>},
        {PGN_ROWHDR_LDBLCLK, &Notice<&P::OnRowHeaderLButtonDblClk>},
        {PGN_ROWHDR_LUP, &Notice<&P::OnRowHeaderLButtonUp>},
        {PGN_ROWHDR_RDOWN, &Notice<&P::OnRowHeaderRButtonDown>},
        {PGN_ROWHDR_RDBLCLK, &Notice<&P::OnRowHeaderRButtonDblClk>},
        {PGN_ROWHDR_RUP, &Notice<&P::OnRowHeaderRButtonUp>},
        {PGM_DELETEROW, &Notice<&P::OnDeleteRow>},
        {PGM_MAKECHILDROW, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT { return Impl(window).OnMakeChildRow(Arg(wParam), static_cast<int>(lParam)); }},
        {PGM_MOVEROWAFTER, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT { return Impl(window).OnMoveRowAfter(Arg(wParam), static_cast<int>(lParam)); }},
        {PGN_CANADDITEM, [](CWnd& window, WPARAM wParam, LPARAM) -> LRESULT { return Impl(window).OnCanAddItem(Arg(wParam)); }},
        {PGN_GETADDITEMDATA, [](CWnd& window, WPARAM, LPARAM lParam) -> LRESULT { return Impl(window).OnGetAddItemData(lParam); }},
        {PGN_RELEASEADDITEMDATA, [](CWnd& window, WPARAM, LPARAM lParam) -> LRESULT { Impl(window).OnReleaseAddItemData(lParam); return 0; }},
        {PGN_QUERY, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT { return Impl(window).OnQuery(wParam, lParam); }},
        {PGN_ROWDRAGQUERY, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT { return Impl(window).OnRowDragQuery(Arg(wParam), reinterpret_cast<RowDragQuery*>(lParam)); }},
        {0, nullptr}};
    // clang-format on
    return entries;
}
