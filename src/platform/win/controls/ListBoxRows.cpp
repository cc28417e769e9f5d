/*
 * Keeps the rows of a list box: their text, their item data and their order. The window's style
 * decides what a row's value is: a string, or, in owner-drawn lists without LBS_HASSTRINGS, a bare
 * number kept as item data. Insert, Find and the text queries branch on that same test, so they
 * agree on how to read a value. Removing rows from an owner-drawn list also calls
 * OwnerDraw::Delete with the data they held.
 */
#include "platform/win/controls/ListBoxRows.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/controls/OwnerDrawListWidget.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QListWidget>

#include <cstring>

namespace
{
DWORD Style(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

// Scans from the top past rows that sort before or equal to the new one, so equal strings also
// keep their order of arrival: "pear" added to "Apple" and "Pear" goes to row 2.
int SortedRow(HWND window, QListWidget* list, const QString& text, ULONG_PTR data)
{
    const DWORD style = Style(window);
    int row = 0;
    if (ListBoxRows::HasStrings(style)) {
        while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
            ++row;
        return row;
    }
    // Equal items keep the order in which they came.
    while (row < list->count() &&
           OwnerDraw::Compare(window, ODT_LISTBOX, static_cast<UINT>(-1), data, static_cast<UINT>(row),
                              ListBoxRows::Data(list, row)) >= 0)
        ++row;
    return row;
}
} // namespace

bool ListBoxRows::OwnerDrawn(DWORD style)
{
    return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool ListBoxRows::HasStrings(DWORD style)
{
    return !OwnerDrawn(style) || (style & LBS_HASSTRINGS);
}

bool ListBoxRows::Valid(QListWidget* list, WPARAM index)
{
    // Compared as signed, so a WPARAM made from -1 is rejected rather than taken as a huge index.
    return static_cast<LONG_PTR>(index) >= 0 && static_cast<LONG_PTR>(index) < list->count();
}

// The row must exist; callers check it first.
ULONG_PTR ListBoxRows::Data(QListWidget* list, int row)
{
    return static_cast<ULONG_PTR>(list->item(row)->data(dataRole).toLongLong());
}

// Returns the row used. A negative row asks for the sorted place or the end; an explicit row is
// used as given, even with LBS_SORT.
LRESULT ListBoxRows::Insert(HWND window, QListWidget* list, int row, LPARAM value)
{
    const DWORD style = Style(window);
    const bool strings = HasStrings(style);
    const QString text = strings ? ToQString(ControlSupport::Text(value).c_str()) : QString();
    const auto data = strings ? ULONG_PTR{0} : static_cast<ULONG_PTR>(value);
    if (row < 0) row = (style & LBS_SORT) ? SortedRow(window, list, text, data) : list->count();
    // A row equal to the count appends. The check comes before the item is created, so a refusal
    // leaves nothing to free.
    if (row > list->count()) return LB_ERR;
    auto* item = new QListWidgetItem(text);
    item->setData(dataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
    if (auto* drawn = qobject_cast<OwnerDrawListWidget*>(list)) {
        int height = drawn->itemHeight;
        // Variable rows are measured before insertion, with the data passed along because the list
        // does not hold the item yet.
        if (style & LBS_OWNERDRAWVARIABLE)
            height = OwnerDraw::Measure(window, ODT_LISTBOX, static_cast<UINT>(row),
                                        drawn->viewport()->width(), height, data);
        item->setSizeHint(QSize(1, height));
    }
    list->insertItem(row, item); // the list owns the item
    return row;
}

LRESULT ListBoxRows::Delete(HWND window, QListWidget* list, WPARAM index)
{
    if (!Valid(list, index)) return LB_ERR;
    const int row = static_cast<int>(index);
    // Read before the item is destroyed, since OwnerDraw::Delete needs it afterwards.
    const ULONG_PTR data = Data(list, row);
    // takeItem hands ownership back, so the item must be deleted here.
    delete list->takeItem(row);
    if (OwnerDrawn(Style(window))) OwnerDraw::Delete(window, ODT_LISTBOX, static_cast<UINT>(row), data);
    return list->count();
}

void ListBoxRows::Reset(HWND window, QListWidget* list)
{
    // The data is copied first because clear destroys the items; the calls below then run against
    // a list already empty.
    std::vector<ULONG_PTR> data;
    for (int row = 0; row < list->count(); ++row)
        data.push_back(Data(list, row));
    list->clear();
    if (!OwnerDrawn(Style(window))) return;
    for (size_t row = 0; row < data.size(); ++row)
        OwnerDraw::Delete(window, ODT_LISTBOX, static_cast<UINT>(row), data[row]);
}

LRESULT ListBoxRows::Find(HWND window, QListWidget* list, WPARAM after, LPARAM value, bool exact)
{
    const bool strings = HasStrings(Style(window));
    const QString text = strings ? ToQString(ControlSupport::Text(value).c_str()) : QString();
    const int count = list->count();
    // The search begins after the given row and wraps round to include it last: after row 3 of
    // five it visits 4, 0, 1, 2, 3. An invalid index such as -1 starts at row 0.
    const int start = Valid(list, after) ? static_cast<int>(after) + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (!strings) {
            if (Data(list, row) == static_cast<ULONG_PTR>(value)) return row;
            continue;
        }
        const QString candidate = list->item(row)->text();
        if (exact ? candidate.compare(text, Qt::CaseInsensitive) == 0
                  : candidate.startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return LB_ERR;
}

// The caller's buffer must hold the length from GetTextLength plus one byte for strings, or a
// ULONG_PTR for rows without strings.
LRESULT ListBoxRows::GetText(HWND window, QListWidget* list, WPARAM index, LPARAM buffer)
{
    if (!Valid(list, index) || !buffer) return LB_ERR;
    const int row = static_cast<int>(index);
    if (!HasStrings(Style(window))) {
        const ULONG_PTR data = Data(list, row);
        std::memcpy(reinterpret_cast<void*>(buffer), &data, sizeof data);
        return static_cast<LRESULT>(sizeof data);
    }
    const QByteArray text = list->item(row)->text().toUtf8();
    // The extra byte copies the terminating zero, which the returned length leaves out.
    std::memcpy(reinterpret_cast<char*>(buffer), text.constData(), static_cast<size_t>(text.size()) + 1);
    return text.size();
}

LRESULT ListBoxRows::GetTextLength(HWND window, QListWidget* list, WPARAM index)
{
    if (!Valid(list, index)) return LB_ERR;
    if (!HasStrings(Style(window))) return static_cast<LRESULT>(sizeof(ULONG_PTR));
    // Counts UTF-8 bytes, not characters, to match what GetText writes: "é" counts as 2.
    return static_cast<LRESULT>(list->item(static_cast<int>(index))->text().toUtf8().size());
}
