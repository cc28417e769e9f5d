/*
 * Runs a combo box window on a Qt widget: window messages become widget calls, and user actions go
 * back to the parent as CBN_ notifications. Create builds the widget and connects its signals;
 * Proc later finds the same widget through the window's record and leaves messages it doesn't
 * handle, or that find no widget, to DefWindowProc. The list messages share one row check, one
 * circular search and one insertion helper. Item data is kept in the widget under its own role,
 * and text leaves as UTF-8, so lengths in replies are bytes and not characters.
 */
#include "platform/win/controls/ComboBoxControl.h"

#include "platform/win/controls/ComboBoxWidget.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/CtlColorFilter.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

namespace
{
// Qt::UserRole and above are free for applications, so the program's item data can't collide with
// the text or icon of an item.
constexpr int dataRole = Qt::UserRole + 1;

// The index is read as signed, so a -1 passed for "no row" fails here instead of turning into a
// huge row number.
bool Valid(QComboBox* box, WPARAM index)
{
    return static_cast<LONG_PTR>(index) >= 0 && static_cast<LONG_PTR>(index) < box->count();
}

// Walks the list once as a ring, beginning behind the given row, so that row is tried last. With 5
// rows and after = 3 the order is 4, 0, 1, 2, 3; with after = -1 or past the end it begins at row
// 0. An empty list gives CB_ERR.
LRESULT Find(QComboBox* box, WPARAM after, LPARAM text, bool exact)
{
    const QString wanted = ToQString(ControlSupport::Text(text).c_str());
    const int count = box->count();
    const int start = Valid(box, after) ? static_cast<int>(after) + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        const QString candidate = box->itemText(row);
        if (exact ? candidate.compare(wanted, Qt::CaseInsensitive) == 0
                  : candidate.startsWith(wanted, Qt::CaseInsensitive))
            return row;
    }
    return CB_ERR;
}

// A row equal to the count appends; a row beyond it adds nothing and gives CB_ERR.
LRESULT Insert(QComboBox* box, int row, LPARAM text)
{
    if (row < 0 || row > box->count()) return CB_ERR;
    box->insertItem(row, ToQString(ControlSupport::Text(text).c_str()));
    box->setItemData(row, QVariant::fromValue<qlonglong>(0), dataRole);
    // Adding keeps no item current, as a new list has no selection.
    if (box->count() == 1) box->setCurrentIndex(-1);
    return row;
}
} // namespace

QWidget* ComboBoxControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    auto* box = new ComboBoxWidget(window, parent);
    // The kind is a number in the low two bits, not a set of flags, so it is masked out and
    // compared whole.
    const DWORD kind = static_cast<DWORD>(create.style) & 0x3;
    box->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // Without this policy, Enter in the edit field would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The template's height includes the open list; the control itself is one line high.
    box->setMaximumHeight(box->sizeHint().height());
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [window, box](int) {
        if (!box->signalsBlocked()) ControlSupport::Notify(window, CBN_SELCHANGE);
    });
    // textEdited reports typing only. That matters for WM_SETTEXT, whose blocker covers the box
    // but not its edit field: setText there still sends no CBN_EDITCHANGE.
    if (QLineEdit* line = box->lineEdit())
        QObject::connect(line, &QLineEdit::textEdited, box,
                         [window](const QString&) { ControlSupport::Notify(window, CBN_EDITCHANGE); });
    ControlSupport::Adopt(box, window);
    CtlColorFilter::Install(box, window, box->isEditable() ? CTLCOLOR_EDIT : CTLCOLOR_LISTBOX);
    return box;
}

LRESULT ComboBoxControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    auto* box = record ? qobject_cast<ComboBoxWidget*>(record->widget.data()) : nullptr;
    if (!box) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    // Changes made by the program send no notifications.
    const QSignalBlocker blocker(box);
    switch (message) {
    case CB_ADDSTRING: {
        int row = box->count();
        // The new text goes behind all entries that compare less or equal, so equal strings keep
        // their order of arrival: "pear" added to "Apple", "Pear", "Plum" gets row 2. This relies
        // on the list being in order already.
        if (record->style & CBS_SORT) {
            const QString text = ToQString(ControlSupport::Text(lParam).c_str());
            row = 0;
            while (row < box->count() && box->itemText(row).compare(text, Qt::CaseInsensitive) <= 0)
                ++row;
        }
        return Insert(box, row, lParam);
    }
    case CB_INSERTSTRING:
        // A negative index appends. CBS_SORT plays no part here, so the caller decides the place.
        return Insert(box, static_cast<LONG_PTR>(wParam) < 0 ? box->count() : static_cast<int>(wParam),
                      lParam);
    case CB_DELETESTRING:
        if (!Valid(box, wParam)) return CB_ERR;
        box->removeItem(static_cast<int>(wParam));
        return box->count();
    case CB_RESETCONTENT:
        box->clear();
        return 0;
    case CB_GETCOUNT:
        return box->count();
    case CB_GETCURSEL:
        return box->currentIndex() < 0 ? CB_ERR : box->currentIndex();
    case CB_SETCURSEL:
        // An index out of range, -1 included, clears the selection, and CB_ERR is then the answer
        // even though the clearing worked.
        if (!Valid(box, wParam)) {
            box->setCurrentIndex(-1);
            return CB_ERR;
        }
        box->setCurrentIndex(static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case CB_GETLBTEXTLEN:
        if (!Valid(box, wParam)) return CB_ERR;
        return static_cast<LRESULT>(box->itemText(static_cast<int>(wParam)).toUtf8().size());
    case CB_GETLBTEXT: {
        if (!Valid(box, wParam) || !lParam) return CB_ERR;
        const QByteArray text = box->itemText(static_cast<int>(wParam)).toUtf8();
        // The extra byte is the terminating zero that QByteArray keeps behind its data. The
        // caller's buffer must hold the length from CB_GETLBTEXTLEN plus one, as no size is
        // passed.
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(), static_cast<size_t>(text.size()) + 1);
        return text.size();
    }
    case CB_SETITEMDATA:
        if (!Valid(box, wParam)) return CB_ERR;
        box->setItemData(static_cast<int>(wParam), QVariant::fromValue<qlonglong>(lParam), dataRole);
        return 0;
    case CB_GETITEMDATA:
        if (!Valid(box, wParam)) return CB_ERR;
        return static_cast<LRESULT>(box->itemData(static_cast<int>(wParam), dataRole).toLongLong());
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return Find(box, wParam, lParam, message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        const LRESULT row = Find(box, wParam, lParam, false);
        // Without a match the present selection stays.
        if (row != CB_ERR) box->setCurrentIndex(static_cast<int>(row));
        return row;
    }
    // CBN_DROPDOWN and CBN_CLOSEUP go out even under the blocker, because the widget sends them
    // itself and not through a Qt signal.
    case CB_SHOWDROPDOWN:
        if (wParam)
            box->showPopup();
        else
            box->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return box->dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
        if (QLineEdit* line = box->lineEdit()) line->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
        return TRUE;
    case WM_SETTEXT:
        DefWindowProc(window, message, wParam, lParam);
        if (QLineEdit* line = box->lineEdit()) {
            line->setText(ToQString(ControlSupport::Text(lParam).c_str()));
            return TRUE;
        }
        // A list without an edit field can show only its own entries, so the text selects the
        // entry equal to it, ignoring case; without one the selection stays as it was.
        if (const LRESULT row = Find(box, static_cast<WPARAM>(-1), lParam, true); row != CB_ERR) {
            box->setCurrentIndex(static_cast<int>(row));
            return TRUE;
        }
        return CB_ERR;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        const QByteArray text = box->currentText().toUtf8();
        if (message == WM_GETTEXTLENGTH) return text.size();
        auto* buffer = reinterpret_cast<char*>(lParam);
        // A size of 0 must leave before the subtraction below, which would wrap to a huge count.
        if (!buffer || wParam == 0) return 0;
        // One byte is kept for the terminator: "Hello" with wParam 4 copies "Hel", ends it with a
        // zero and returns 3.
        const size_t n = std::min(static_cast<size_t>(text.size()), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, text.constData(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ControlSupport::Notify(window, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (box->isEditable() ? DLGC_HASSETSEL : 0);
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
