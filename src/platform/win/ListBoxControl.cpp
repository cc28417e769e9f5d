#include "platform/win/ListBoxControl.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/ControlSupport.h"
#include "platform/win/QtBridge.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int dataRole = Qt::UserRole + 1;

bool Notifies(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & LBS_NOTIFY) != 0;
}

int SortedRow(QListWidget* list, const QString& text)
{
    int row = 0;
    while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    return row;
}

bool ValidRow(QListWidget* list, WPARAM index)
{
    return static_cast<LONG_PTR>(index) >= 0 && static_cast<int>(index) < list->count();
}

LRESULT Insert(QListWidget* list, int row, LPARAM text)
{
    auto* item = new QListWidgetItem(ToQString(ControlSupport::Text(text).c_str()));
    item->setData(dataRole, QVariant::fromValue<qlonglong>(0));
    list->insertItem(row, item); // the list owns the item
    return row;
}
} // namespace

QWidget* ListBoxControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode((create.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [window, list] {
        if (!list->signalsBlocked() && Notifies(window)) ControlSupport::Notify(window, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [window](QListWidgetItem*) {
        if (Notifies(window)) ControlSupport::Notify(window, LBN_DBLCLK);
    });
    ControlSupport::Adopt(list, window);
    return list;
}

LRESULT ListBoxControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    auto* list = record ? qobject_cast<QListWidget*>(record->widget.data()) : nullptr;
    if (!list) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    // Changes made by the program send no notifications.
    const QSignalBlocker blocker(list);
    switch (message) {
    case LB_ADDSTRING:
        return Insert(list,
                      (record->style & LBS_SORT)
                          ? SortedRow(list, ToQString(ControlSupport::Text(lParam).c_str()))
                          : list->count(),
                      lParam);
    case LB_INSERTSTRING: {
        const int row = static_cast<LONG_PTR>(wParam) < 0 ? list->count() : static_cast<int>(wParam);
        if (row > list->count()) return LB_ERR;
        return Insert(list, row, lParam);
    }
    case LB_DELETESTRING:
        if (!ValidRow(list, wParam)) return LB_ERR;
        delete list->takeItem(static_cast<int>(wParam));
        return list->count();
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_GETCOUNT:
        return list->count();
    case LB_GETCURSEL: {
        if (list->selectionMode() == QAbstractItemView::ExtendedSelection) return list->currentRow();
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.front());
    }
    case LB_SETCURSEL:
        if (!ValidRow(list, wParam)) {
            list->clearSelection();
            list->setCurrentRow(-1);
            return static_cast<LONG_PTR>(wParam) == -1 ? 0 : LB_ERR;
        }
        list->setCurrentRow(static_cast<int>(wParam), QItemSelectionModel::ClearAndSelect);
        return static_cast<LRESULT>(wParam);
    case LB_SETSEL: {
        if (static_cast<LONG_PTR>(lParam) == -1) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(wParam != 0);
            return 0;
        }
        if (!ValidRow(list, static_cast<WPARAM>(lParam))) return LB_ERR;
        list->item(static_cast<int>(lParam))->setSelected(wParam != 0);
        return 0;
    }
    case LB_GETSEL:
        if (!ValidRow(list, wParam)) return LB_ERR;
        return list->item(static_cast<int>(wParam))->isSelected() ? 1 : 0;
    case LB_GETSELCOUNT:
        return static_cast<LRESULT>(list->selectedItems().size());
    case LB_GETTEXTLEN:
        if (!ValidRow(list, wParam)) return LB_ERR;
        return static_cast<LRESULT>(list->item(static_cast<int>(wParam))->text().toUtf8().size());
    case LB_GETTEXT: {
        if (!ValidRow(list, wParam) || !lParam) return LB_ERR;
        const QByteArray text = list->item(static_cast<int>(wParam))->text().toUtf8();
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(), static_cast<size_t>(text.size()) + 1);
        return text.size();
    }
    case LB_SETITEMDATA:
        if (!ValidRow(list, wParam)) return LB_ERR;
        list->item(static_cast<int>(wParam))->setData(dataRole, QVariant::fromValue<qlonglong>(lParam));
        return 0;
    case LB_GETITEMDATA:
        if (!ValidRow(list, wParam)) return LB_ERR;
        return static_cast<LRESULT>(list->item(static_cast<int>(wParam))->data(dataRole).toLongLong());
    case LB_FINDSTRINGEXACT: {
        const QString text = ToQString(ControlSupport::Text(lParam).c_str());
        const int count = list->count();
        const int start = ValidRow(list, wParam) ? static_cast<int>(wParam) + 1 : 0;
        for (int step = 0; step < count; ++step) {
            const int row = (start + step) % count;
            if (list->item(row)->text().compare(text, Qt::CaseInsensitive) == 0) return row;
        }
        return LB_ERR;
    }
    case LB_GETTOPINDEX: {
        const QModelIndex top = list->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_SETTOPINDEX:
        if (!ValidRow(list, wParam)) return LB_ERR;
        list->scrollToItem(list->item(static_cast<int>(wParam)), QAbstractItemView::PositionAtTop);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
