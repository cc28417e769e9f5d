/*
 * Turns list box messages into operations on a Qt list widget. Create picks the widget by style:
 * an OwnerDrawListWidget for owner-drawn lists, a plain QListWidget otherwise. Proc finds that
 * widget through the window record, offers mouse messages of owner-drawn lists to ListBoxMouse,
 * and then dispatches with the list's signals blocked. Row contents go to ListBoxRows, while
 * selection and layout queries are answered by the two helpers here. The selection mode and the
 * uniform-size flag set in Create are read back later in place of the style bits.
 */
#include "platform/win/controls/ListBoxControl.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/CtlColorFilter.h"
#include "platform/win/controls/ListBoxMouse.h"
#include "platform/win/controls/ListBoxRows.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/controls/OwnerDrawListWidget.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace
{
// The style is read at each call, so a change of LBS_NOTIFY after creation takes effect at once.
bool Notifies(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & LBS_NOTIFY) != 0;
}

// True for LBS_MULTIPLESEL as well as LBS_EXTENDEDSEL, because Create gives both the same
// selection mode.
bool Multiple(QListWidget* list)
{
    return list->selectionMode() != QAbstractItemView::SingleSelection;
}

// Runs under the signal blocker in Proc, so nothing done here reports LBN_SELCHANGE. Row numbers
// are checked before the item is fetched.
LRESULT Selection(QListWidget* list, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_GETCURSEL: {
        // With several rows selected the answer is the current row, selected or not; without a
        // current row it is -1, the value of LB_ERR.
        if (Multiple(list)) return list->currentRow();
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.front());
    }
    case LB_SETCURSEL:
        // An index outside the list clears the selection too; only the result differs. In a list
        // of five rows, 7 clears and returns LB_ERR, while -1 clears and returns 0.
        if (!ListBoxRows::Valid(list, wParam)) {
            list->clearSelection();
            list->setCurrentRow(-1);
            return static_cast<LONG_PTR>(wParam) == -1 ? 0 : LB_ERR;
        }
        list->setCurrentRow(static_cast<int>(wParam), QItemSelectionModel::ClearAndSelect);
        // A later Shift click extends from the row the program chose.
        ListBoxMouse::SetAnchor(list, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case LB_SETSEL:
        // A row of -1 addresses the whole list, so it must be tested before the range check, which
        // would reject it.
        if (static_cast<LONG_PTR>(lParam) == -1) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(wParam != 0);
            return 0;
        }
        if (!ListBoxRows::Valid(list, static_cast<WPARAM>(lParam))) return LB_ERR;
        list->item(static_cast<int>(lParam))->setSelected(wParam != 0);
        return 0;
    case LB_GETSEL:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        return list->item(static_cast<int>(wParam))->isSelected() ? 1 : 0;
    case LB_GETSELCOUNT:
        // Only lists with more than one selection count their selected rows.
        if (!Multiple(list)) return LB_ERR;
        return static_cast<LRESULT>(list->selectedItems().size());
    case LB_GETSELITEMS: {
        // Only lists with more than one selection have a list of selected rows.
        if (!Multiple(list)) return LB_ERR;
        auto* rows = reinterpret_cast<int*>(lParam);
        const int room = static_cast<int>(wParam);
        int stored = 0;
        // A null buffer or no room stores nothing. With rows 1, 3 and 4 selected and room for two,
        // 1 and 3 are written and 2 is returned.
        for (int row = 0; row < list->count() && rows && stored < room; ++row)
            if (list->item(row)->isSelected()) rows[stored++] = row;
        return stored;
    }
    case LB_SELITEMRANGE: {
        if (!Multiple(list)) return LB_ERR;
        // Both ends are packed into lParam as 16-bit words and cut to the list. Words 2 and 9 in a
        // list of five rows cover rows 2 to 4; in an empty list the last row becomes -1 and the
        // loop does not run.
        const int first = std::max(0, static_cast<int>(LOWORD(static_cast<ULONG_PTR>(lParam))));
        const int last =
            std::min(list->count() - 1, static_cast<int>(HIWORD(static_cast<ULONG_PTR>(lParam))));
        for (int row = first; row <= last; ++row)
            list->item(row)->setSelected(wParam != 0);
        return 0;
    }
    case LB_GETANCHORINDEX:
        return ListBoxMouse::Anchor(list);
    case LB_SETANCHORINDEX:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        ListBoxMouse::SetAnchor(list, static_cast<int>(wParam));
        return 0;
    case LB_GETCARETINDEX:
        // Without a current row Qt gives -1, which is reported as row 0.
        return std::max(0, list->currentRow());
    case LB_SETCARETINDEX:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        // NoUpdate moves the current row and leaves the selected rows as they are.
        list->setCurrentRow(static_cast<int>(wParam), QItemSelectionModel::NoUpdate);
        return 0;
    default:
        return LB_ERR;
    }
}

// Answers layout messages from what the view has laid out. The cast gives null for a plain list,
// whose row height cannot be set.
LRESULT Geometry(QListWidget* list, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* drawn = qobject_cast<OwnerDrawListWidget*>(list);
    switch (message) {
    case LB_GETTOPINDEX: {
        // The row under a point just inside the top left corner is the top row; an empty list
        // reports 0.
        const QModelIndex top = list->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_SETTOPINDEX:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        list->scrollToItem(list->item(static_cast<int>(wParam)), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETITEMHEIGHT:
        // A valid row reports its own laid-out height, which matters when rows differ. Other
        // indexes fall back to the shared height, or to the font height in a plain list.
        if (ListBoxRows::Valid(list, wParam))
            return list->visualItemRect(list->item(static_cast<int>(wParam))).height();
        if (drawn) return drawn->itemHeight;
        return list->fontMetrics().height();
    case LB_SETITEMHEIGHT: {
        // Only the low word counts, held to 1 to 255: 0 becomes 1 and 300 becomes 255.
        const int height = std::clamp(static_cast<int>(LOWORD(static_cast<ULONG_PTR>(lParam))), 1, 255);
        if (!drawn) return LB_ERR;
        // Create clears the uniform flag for LBS_OWNERDRAWVARIABLE, so here wParam names the one
        // row to change.
        if (!list->uniformItemSizes()) {
            if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
            list->item(static_cast<int>(wParam))->setSizeHint(QSize(1, height));
            return 0;
        }
        // Fixed rows share one height.
        drawn->itemHeight = height;
        // The stored height serves rows inserted later; rows already present carry their own size
        // hint and must be updated one by one.
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(1, height));
        return 0;
    }
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !ListBoxRows::Valid(list, wParam)) return LB_ERR;
        // Only the vertical extent comes from the item; the rectangle handed back spans the full
        // viewport width.
        const QRect visual = list->visualItemRect(list->item(static_cast<int>(wParam)));
        *rect = ToRECT(QRect(0, visual.top(), list->viewport()->width(), visual.height()));
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        const QPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        const QModelIndex index = list->indexAt(point);
        if (index.isValid()) return MAKELONG(index.row(), 0);
        // A high word of 1 says that no row lies under the point. The low word is then the last
        // row: 4 in a list of five, 0 in an empty list.
        return MAKELONG(list->count() ? list->count() - 1 : 0, 1);
    }
    default:
        return LB_ERR;
    }
}
} // namespace

// Builds the widget and connects its signals to the notifications sent for the user's actions. The
// caller gets the widget after ControlSupport::Adopt has tied it to the window.
QWidget* ListBoxControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    QListWidget* list = nullptr;
    if (ListBoxRows::OwnerDrawn(static_cast<DWORD>(create.style))) {
        // The parent draws the rows into the window's own image.
        if (WindowRecord* record = ControlSupport::Record(window)) record->ownImage = true;
        list = new OwnerDrawListWidget(window, parent);
    } else {
        list = new QListWidget(parent);
        CtlColorFilter::Install(list, window, CTLCOLOR_LISTBOX);
    }
    list->setSelectionMode((create.style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL))
                               ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
    // Besides helping Qt with layout, this flag tells LB_SETITEMHEIGHT whether rows share one
    // height.
    list->setUniformItemSizes(!(create.style & LBS_OWNERDRAWVARIABLE));
    // The list is also the context object of the connection, so the lambda cannot run after the
    // list is destroyed.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [window, list] {
        if (!list->signalsBlocked() && Notifies(window)) ControlSupport::Notify(window, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [window](QListWidgetItem*) {
        if (Notifies(window)) ControlSupport::Notify(window, LBN_DBLCLK);
    });
    ControlSupport::Adopt(list, window);
    return list;
}

// The order of the early steps matters: widget lookup, font messages, mouse messages, and only
// then the blocker and the switch. Messages without a case go to DefWindowProc.
LRESULT ListBoxControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    auto* list = record ? qobject_cast<QListWidget*>(record->widget.data()) : nullptr;
    // Messages can arrive when the record or its widget does not exist; the default procedure
    // takes them.
    if (!list) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    auto* drawn = qobject_cast<OwnerDrawListWidget*>(list);
    // ListBoxMouse blocks signals itself while it selects and reports the change directly, so it
    // does not depend on the blocker below.
    if (drawn && ListBoxMouse::Handle(window, list, message, wParam, lParam)) return 0;
    // Changes made by the program send no notifications.
    const QSignalBlocker blocker(list);
    switch (message) {
    case WM_CREATE:
        if (drawn) {
            // The font height is the starting value. Fixed rows are measured once here; variable
            // rows are measured one at a time in ListBoxRows::Insert.
            drawn->itemHeight = list->fontMetrics().height();
            if (record->style & LBS_OWNERDRAWFIXED)
                drawn->itemHeight =
                    OwnerDraw::Measure(window, ODT_LISTBOX, 0, list->width(), drawn->itemHeight, 0);
        }
        return 0;
    case WM_DESTROY:
        // Empties the list while window and widget still exist, so that OwnerDraw::Delete is
        // called for each row left.
        if (drawn) ListBoxRows::Reset(window, list);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_SETREDRAW:
        if (drawn) drawn->redraw = wParam != 0;
        // Switching redraw back on repaints the window, so changes made in the meantime appear.
        if (wParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case LB_ADDSTRING:
        // A row of -1 lets Insert choose the place: sorted with LBS_SORT, at the end without.
        return ListBoxRows::Insert(window, list, -1, lParam);
    case LB_INSERTSTRING:
        // A negative index is turned into the row count before the call. Passed on as it is, it
        // would make Insert sort the row in a LBS_SORT list instead of appending it.
        return ListBoxRows::Insert(
            window, list, static_cast<LONG_PTR>(wParam) < 0 ? list->count() : static_cast<int>(wParam),
            lParam);
    case LB_DELETESTRING:
        return ListBoxRows::Delete(window, list, wParam);
    case LB_RESETCONTENT:
        ListBoxRows::Reset(window, list);
        return 0;
    case LB_GETCOUNT:
        return list->count();
    case LB_GETCURSEL:
    case LB_SETCURSEL:
    case LB_SETSEL:
    case LB_GETSEL:
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
    case LB_SELITEMRANGE:
    case LB_GETANCHORINDEX:
    case LB_SETANCHORINDEX:
    case LB_GETCARETINDEX:
    case LB_SETCARETINDEX:
        result = Selection(list, message, wParam, lParam);
        if (drawn) drawn->viewport()->update();
        return result;
    case LB_GETTEXTLEN:
        return ListBoxRows::GetTextLength(window, list, wParam);
    case LB_GETTEXT:
        return ListBoxRows::GetText(window, list, wParam, lParam);
    case LB_SETITEMDATA:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        // The value must be stored as qlonglong under dataRole, because ListBoxRows::Data reads it
        // back that way.
        list->item(static_cast<int>(wParam))
            ->setData(ListBoxRows::dataRole, QVariant::fromValue<qlonglong>(lParam));
        // Owner-drawn rows may be painted from their item data, so a new value needs a repaint.
        if (drawn) InvalidateRect(window, nullptr, FALSE);
        return 0;
    case LB_GETITEMDATA:
        if (!ListBoxRows::Valid(list, wParam)) return LB_ERR;
        return static_cast<LRESULT>(ListBoxRows::Data(list, static_cast<int>(wParam)));
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return ListBoxRows::Find(window, list, wParam, lParam, message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (Multiple(list)) return LB_ERR;
        const LRESULT row = ListBoxRows::Find(window, list, wParam, lParam, false);
        // Find matches by prefix here. If nothing matches, the old selection stays and LB_ERR is
        // returned.
        if (row != LB_ERR) list->setCurrentRow(static_cast<int>(row), QItemSelectionModel::ClearAndSelect);
        return row;
    }
    case LB_GETTOPINDEX:
    case LB_SETTOPINDEX:
    case LB_GETITEMHEIGHT:
    case LB_SETITEMHEIGHT:
    case LB_GETITEMRECT:
    case LB_ITEMFROMPOINT:
        return Geometry(list, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (drawn) drawn->viewport()->update();
        // These reports are sent directly rather than through a Qt signal, so the blocker above
        // does not hold them back.
        if (Notifies(window))
            ControlSupport::Notify(window, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // Keeps a dialog from using arrow keys and characters for its own navigation while the
        // list has the focus.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
