/*
 * Runs an owner-drawn list box in which the item data of a row points to its BoxRep, which the box
 * deletes when the row goes. Add and Insert leave the representation in lastRep for the measuring
 * call, then store it in the row, where painting, clicks and lookups find it. A left press is
 * offered to the columns first, then goes to the list box, and after that to the mouse client;
 * without such a client, leaving the pressed row starts a drag. The selection itself is held by
 * the control and asked for by message.
 */
#include "controls/ListBoxImp.h"

#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <QtGlobal>

namespace
{
// The representation most recently added: the list box measures the new row while LB_ADDSTRING runs,
// before the row's item data is set.
BoxRep* lastRep = nullptr;

// Both ends belong to the range that OnCommandMessage hands to OnMenuCommand.
constexpr UINT firstMenuCommand = 3000;
constexpr UINT lastMenuCommand = 3099;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ListBoxImp, CListBox)
    ON_MESSAGE(WM_DESTROY, OnDestroy)
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMoveMessage)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
    ON_MESSAGE(WM_RBUTTONDOWN, OnRButtonDown)
    ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()
// clang-format on

// The check images are compiled into this library; a static library's resources are registered by hand.
static void LoadListBoxResources()
{
    // The initialiser of the static runs once per process, however many boxes are made.
    // Q_INIT_RESOURCE does not work inside a namespace, so this function stands outside the
    // unnamed one.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(ListBoxResources);
        return true;
    }();
    (void)loaded;
}

ListBoxImp::ListBoxImp(CWnd* owner, int, int) : owner_(owner)
{
    // Must come before the two loads, which look for their images among these resources.
    LoadListBoxResources();
    checked_.LoadBitmap(202);
    unchecked_.LoadBitmap(203);
}

ListBoxImp::~ListBoxImp()
{
    // The client goes first, so messages sent while the window is destroyed find a null pointer.
    // In an ObjectListBox this destructor runs before that of ObjectBox, so the columns outlive
    // the window.
    mouseClient_.reset();
    checked_.DeleteObject();
    unchecked_.DeleteObject();
    DestroyWindow();
}

BoxRep* ListBoxImp::RepAt(int index)
{
    if (!m_hWnd || index < 0 || index >= GetRowCount()) return nullptr;
    const LRESULT data = SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    // Zero is what the removing methods store once they have deleted the representation.
    if (data == LB_ERR || data == 0) return nullptr;
    return reinterpret_cast<BoxRep*>(data);
}

int ListBoxImp::Add(BoxRep* rep)
{
    lastRep = rep;
    const LRESULT index = SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    if (index == LB_ERR) return static_cast<int>(LB_ERR);
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rep)));
}

int ListBoxImp::Insert(int index, BoxRep* rep)
{
    lastRep = rep;
    // An index of -1 appends, so the item data goes to the row the control reports and not to the
    // index passed in.
    const LRESULT at = SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(""));
    if (at == LB_ERR) return static_cast<int>(LB_ERR);
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(rep)));
}

int ListBoxImp::FindRow(void* item)
{
    // Null would otherwise stand for rows without an item. An item shown twice is found at its
    // first row.
    if (!item) return -1;
    const int count = GetRowCount();
    for (int row = 0; row < count; ++row)
        if (BoxRep* rep = RepAt(row); rep && rep->Item() && rep->Item() == item) return row;
    return -1;
}

void ListBoxImp::SelectAfterRemoval(int removed)
{
    // Counts the rows left after the removal: taking out row 3 selects row 2, and taking out row 0
    // selects the new row 0.
    if (GetRowCount() > 0) SendMessage(LB_SETCURSEL, static_cast<WPARAM>(removed > 0 ? removed - 1 : 0), 0);
}

// Deletes the row and its representation but not the item, which goes back to the caller; null
// when no row shows it.
void* ListBoxImp::RemoveItem(void* item)
{
    const int row = FindRow(item);
    if (row < 0) return nullptr;
    delete RepAt(row);
    // Cleared before the row is deleted, so a paint or lookup in between finds no representation
    // rather than a deleted one.
    SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(row), 0);
    SendMessage(LB_DELETESTRING, static_cast<WPARAM>(row), 0);
    SelectAfterRemoval(row);
    return item;
}

void* ListBoxImp::RemoveAt(int index)
{
    BoxRep* rep = RepAt(index);
    void* item = rep ? rep->Item() : nullptr;
    if (!item) return nullptr; // a row without item stays
    delete rep;
    SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), 0);
    SendMessage(LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SelectAfterRemoval(index);
    return item;
}

void* ListBoxImp::SelectItem(void* item)
{
    const int row = FindRow(item);
    if (row < 0) return nullptr;
    SendMessage(LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    return item;
}

void* ListBoxImp::SelectAt(int index)
{
    void* item = ItemAt(index);
    // A row without an item, or an index out of range, leaves the selection as it was.
    if (item) SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return item;
}

void ListBoxImp::ClearSelection()
{
    SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void* ListBoxImp::ItemAt(int index)
{
    BoxRep* rep = RepAt(index);
    return rep ? rep->Item() : nullptr;
}

void* ListBoxImp::GetSelectedItem()
{
    const LRESULT selected = SendMessage(LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? nullptr : ItemAt(static_cast<int>(selected));
}

void* ListBoxImp::SelectFirstItem()
{
    const int count = GetRowCount();
    for (int row = 0; row < count; ++row)
        if (void* item = ItemAt(row)) {
            SendMessage(LB_SETCURSEL, static_cast<WPARAM>(row), 0);
            return item;
        }
    return nullptr;
}

int ListBoxImp::GetSelectedCount()
{
    // A single-selection list box answers LB_ERR here, so the count is 0 even while a row is
    // selected.
    const LRESULT count = SendMessage(LB_GETSELCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

int ListBoxImp::GetSelectedItems(int* buffer, int size)
{
    // The size is the buffer's capacity in row indices; the control writes no more than that. A
    // single-selection box gives 0 here too.
    const LRESULT count =
        SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

void ListBoxImp::InvalidateBox()
{
    if (m_hWnd) Invalidate(TRUE);
}

int ListBoxImp::GetRowCount()
{
    if (!m_hWnd) return 0;
    const LRESULT count = SendMessage(LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

void ListBoxImp::SetRedrawFlag(int on)
{
    SendMessage(WM_SETREDRAW, on ? TRUE : FALSE, 0);
}

void ListBoxImp::SetMouseClient(BoxMouseClient* client)
{
    // The box takes ownership and deletes the client it had; null just removes it.
    mouseClient_.reset(client);
}

void ListBoxImp::RemoveAll(int deleteItems)
{
    const int count = GetRowCount();
    // The rows stay in place during the loop, so the indices do not shift; LB_RESETCONTENT then
    // drops them all at once.
    for (int row = 0; row < count; ++row) {
        BoxRep* rep = RepAt(row);
        if (!rep) continue;
        // The item has to go first, since it is reached through the representation.
        if (deleteItems) rep->DeleteItem();
        delete rep;
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(row), 0);
    }
    if (m_hWnd) SendMessage(LB_RESETCONTENT, 0, 0);
}

void ListBoxImp::MeasureItem(MEASUREITEMSTRUCT* item)
{
    if (item && item->CtlType == ODT_LISTBOX && lastRep)
        item->itemHeight = static_cast<UINT>(lastRep->Height());
}

int ListBoxImp::CompareItem(COMPAREITEMSTRUCT*)
{
    // Rows compare equal, so an item's content has no say in its place.
    return 0;
}

void ListBoxImp::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!item) return;
    // The list box's own context, with its font and the whole client as clip.
    HDC dc = ::GetDC(m_hWnd);
    item->hDC = dc;
    HGDIOBJ oldFont = nullptr;
    if (HFONT font = GetFont()) oldFont = SelectObject(dc, font);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    HRGN clip = CreateRectRgn(static_cast<int>(client.left), static_cast<int>(client.top),
                              static_cast<int>(client.right), static_cast<int>(client.bottom));
    SelectClipRgn(dc, clip);
    // SelectClipRgn works on a copy, so the region can go at once.
    DeleteObject(clip);
    if (item->itemState == ODS_FOCUS) {
        DrawFocusRect(dc, &item->rcItem);
    } else {
        const bool selected = (item->itemState & ODS_SELECTED) != 0;
        const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        HBRUSH brush = CreateSolidBrush(back);
        FillRect(dc, &item->rcItem, brush);
        DeleteObject(brush);
        const COLORREF oldText =
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        auto* rep = reinterpret_cast<BoxRep*>(item->itemData);
        // A row with data 0, already cleared, or -1 gets its background but no content.
        if (item->itemData != static_cast<ULONG_PTR>(-1) && rep) {
            RECT row = item->rcItem;
            rep->Draw(dc, row);
        }
        // Comes after the fill and the columns: DrawFocusRect inverts the pixels it finds, and a
        // later fill would wipe the frame out.
        if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &item->rcItem);
        SetBkMode(dc, oldMode);
        SetTextColor(dc, oldText);
    }
    if (oldFont) SelectObject(dc, oldFont);
    SelectClipRgn(dc, nullptr);
    ::ReleaseDC(m_hWnd, dc);
}

bool ListBoxImp::OfferClick(POINT point)
{
    const int count = GetRowCount();
    // A negative top index ends the search before it starts.
    for (int row = static_cast<int>(SendMessage(LB_GETTOPINDEX, 0, 0)); row >= 0 && row < count; ++row) {
        RECT rect{0, 0, 0, 0};
        if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
            continue;
        BoxRep* rep = RepAt(row);
        // The point is not tested against the row here; each column decides for its own cell, as
        // the check column does with PtInRect. The repaint needs no erasing, because DrawItem
        // fills the row itself.
        if (rep && rep->Click(rect, point)) {
            ::InvalidateRect(m_hWnd, &rect, FALSE);
            return true;
        }
    }
    return false;
}

void* ListBoxImp::ItemUnder(POINT point)
{
    const int count = GetRowCount();
    for (int row = static_cast<int>(SendMessage(LB_GETTOPINDEX, 0, 0)); row >= 0 && row < count; ++row) {
        RECT rect{0, 0, 0, 0};
        if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
            continue;
        if (!PtInRect(&rect, point)) continue;
        if (void* item = ItemAt(row)) return item;
    }
    return nullptr;
}

void ListBoxImp::OnButtonDown(UINT flags, int x, int y)
{
    if (OfferClick(POINT{x, y})) return; // a column took it: the selection stays
    // The list box moves its selection in here, so the row read below is the one just pressed.
    Default();
    pressed_ = 1;
    // With nothing selected the rectangle stays empty and contains no point. The next move then
    // counts as leaving it, but finds no selected item to drag.
    pressedRow_ = {0, 0, 0, 0};
    const LRESULT selected = SendMessage(LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR)
        SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&pressedRow_));
    if (mouseClient_) mouseClient_->OnButtonDown(flags, x, y);
}

void ListBoxImp::OnMouseMove(UINT flags, int x, int y)
{
    // With a mouse client the built-in drag is not used.
    if (mouseClient_) {
        Default();
        mouseClient_->OnMouseMove(flags, x, y);
        return;
    }
    // PtInRect leaves out the bottom edge: for a row from 32 to 48, moving from y 40 to y 48
    // starts the drag. These moves are not passed on to the list box, which would let the
    // selection follow the held mouse.
    if (!pressed_ || PtInRect(&pressedRow_, POINT{x, y})) return;
    // Cleared before DragItem, so a move handled while the drag runs does not start a second one.
    pressed_ = 0;
    if (void* item = GetSelectedItem())
        if (DragItem(item)) AfterDrag(item);
}

int ListBoxImp::OnDoubleClick(UINT, int x, int y)
{
    // The second press of a double click arrives as this message instead of a button-down, so a
    // check column has to be offered it here as well. Taken or not, the item's double-click hook
    // still runs.
    OfferClick(POINT{x, y});
    Default();
    void* item = ItemUnder(POINT{x, y});
    return item ? OnDoubleClick(item) : 0;
}

void ListBoxImp::OnRightButtonDown(UINT, int x, int y)
{
    Default();
    void* item = ItemUnder(POINT{x, y});
    if (!item) return;
    // Selected before the menu opens, so that its commands can find the clicked item through
    // GetSelectedItem.
    SelectItem(item);
    ContextMenu(x, y);
}

LRESULT ListBoxImp::OnDestroy(WPARAM, LPARAM)
{
    // The hook and Clear come before Default, while the window still answers messages.
    OnBeforeDestroy();
    Clear();
    return Default();
}

LRESULT ListBoxImp::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
}

LRESULT ListBoxImp::OnMouseMoveMessage(WPARAM wParam, LPARAM lParam)
{
    // The macros keep the sign: a captured mouse left of or above the client area gives negative
    // coordinates.
    OnMouseMove(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
}

LRESULT ListBoxImp::OnLButtonUp(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default();
    // Ends a press that stayed inside its row, so later moves without the button start no drag.
    pressed_ = 0;
    if (mouseClient_)
        mouseClient_->OnButtonUp(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return result;
}

LRESULT ListBoxImp::OnLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    return OnDoubleClick(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

LRESULT ListBoxImp::OnRButtonDown(WPARAM wParam, LPARAM lParam)
{
    OnRightButtonDown(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
}

LRESULT ListBoxImp::OnCommandMessage(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    if (id >= firstMenuCommand && id <= lastMenuCommand) {
        OnMenuCommand(id);
        return 0;
    }
    return Default();
}
