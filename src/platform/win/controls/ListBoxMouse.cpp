/*
 * Turns presses and drags into selection changes. Handle finds the row under the cursor, Select
 * applies the Shift and Ctrl rules, and the selection before and after is compared to decide on a
 * report. The anchor is kept as a property on the widget itself, shared with the program's
 * messages in ListBoxControl, and defaults to row 0.
 */
#include "platform/win/controls/ListBoxMouse.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace
{
const char* const anchorProperty = "oribastAnchor";

std::vector<int> Selected(QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) rows.push_back(row);
    return rows;
}

// The row under a client point; with clamp, the nearest row for points above or below the rows.
int RowAt(QListWidget* list, QPoint point, bool clamp)
{
    const QModelIndex index = list->indexAt(point);
    if (index.isValid()) return index.row();
    if (!clamp || list->count() == 0) return -1;
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    // Above the view the row before the top one is chosen, so a drag moves up a row at a time:
    // with row 5 on top it gives 4.
    if (point.y() < 0) return std::max(0, top.isValid() ? top.row() - 1 : 0);
    return list->count() - 1;
}

// Needs a valid row. A plain click, or any click in a single-selection list, selects that row
// alone and moves the anchor. Ctrl toggles and also moves it; Shift keeps it, so repeated Shift
// clicks pivot on the same row.
void Select(QListWidget* list, int row, bool shift, bool control)
{
    const bool extended = list->selectionMode() == QAbstractItemView::ExtendedSelection;
    if (!extended || (!shift && !control)) {
        list->clearSelection();
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        ListBoxMouse::SetAnchor(list, row);
        return;
    }
    if (control && !shift) {
        list->setCurrentRow(row, QItemSelectionModel::Toggle);
        ListBoxMouse::SetAnchor(list, row);
        return;
    }
    // Rows may have gone since the anchor was set: 9 in a list of five becomes 4.
    const int anchor = std::clamp(ListBoxMouse::Anchor(list), 0, list->count() - 1);
    // With Ctrl and Shift together the range is added to the earlier selection.
    if (!control) list->clearSelection();
    for (int r = std::min(anchor, row); r <= std::max(anchor, row); ++r)
        list->item(r)->setSelected(true);
    list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
}
} // namespace

int ListBoxMouse::Anchor(QListWidget* list)
{
    const QVariant anchor = list->property(anchorProperty);
    return anchor.isValid() ? anchor.toInt() : 0;
}

void ListBoxMouse::SetAnchor(QListWidget* list, int row)
{
    list->setProperty(anchorProperty, row);
}

bool ListBoxMouse::Handle(HWND window, QListWidget* list, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK && message != WM_MOUSEMOVE &&
        message != WM_LBUTTONUP)
        return false;
    const QPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (message == WM_LBUTTONUP) {
        if (GetCapture() == window) ReleaseCapture();
        return true;
    }
    const bool tracking = message == WM_MOUSEMOVE;
    // Moves without our capture or without the button change nothing, but still count as handled.
    if (tracking && (GetCapture() != window || !(wParam & MK_LBUTTON))) return true;
    if (!tracking) {
        SetFocus(window);
        SetCapture(window);
    }
    // Signals are blocked during the selection, so the change is found by comparing row lists.
    const std::vector<int> before = Selected(list);
    const int row = RowAt(list, point, tracking);
    if (row >= 0) {
        const QSignalBlocker blocker(list);
        // Moving with the button held extends from the anchor as Shift does.
        Select(list, row, tracking || (wParam & MK_SHIFT), !tracking && (wParam & MK_CONTROL));
        list->viewport()->update();
    }
    const bool notify = (GetWindowLong(window, GWL_STYLE) & LBS_NOTIFY) != 0;
    if (notify && Selected(list) != before) ControlSupport::Notify(window, LBN_SELCHANGE);
    // The handler of LBN_SELCHANGE may destroy the window, hence the check before the second
    // report.
    if (notify && message == WM_LBUTTONDBLCLK && IsWindow(window)) ControlSupport::Notify(window, LBN_DBLCLK);
    return true;
}
