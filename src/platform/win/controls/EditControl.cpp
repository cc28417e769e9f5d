/*
 * Runs an edit window on one of two Qt widgets: QPlainTextEdit for ES_MULTILINE, QLineEdit
 * otherwise. User edits arrive through Qt signals in UserChanged, which enforces the limit, stores
 * the text in the window's record, sets the modify flag and tells the parent. Changes by the
 * program arrive as messages in Proc, which blocks those signals where it sets or inserts text and
 * updates the record itself. Limit and modify flag are dynamic properties of the widget, and the
 * record's text is the last accepted state, to which a refused edit returns.
 */
#include "platform/win/controls/EditControl.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/CtlColorFilter.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace
{
constexpr const char* modifyProperty = "oribastModify";
constexpr const char* limitProperty = "oribastLimit";
constexpr int defaultLimit = 30000;
// Still fits an int, so a length can be compared with it without overflow.
constexpr int noLimit = 0x7FFFFFFE;

// Copies the widget's text into the window's record, with line ends turned back into the "\r\n"
// that Windows programs expect. Each accepted change has to end here, because UserChanged measures
// and restores against this copy.
void Remember(HWND window, QWidget* widget)
{
    if (WindowRecord* record = ControlSupport::Record(window)) {
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            text = line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            text = plain->toPlainText().replace("\n", "\r\n");
        record->text = text.toStdString();
    }
}
} // namespace

QWidget* EditControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    QWidget* widget = nullptr;
    const QString text = ToQString(create.lpszName ? create.lpszName : "");
    const bool readOnly = (create.style & ES_READONLY) != 0;
    if (create.style & ES_MULTILINE) {
        auto* plain = new QPlainTextEdit(parent);
        plain->setPlainText(QString(text).replace("\r\n", "\n"));
        plain->setReadOnly(readOnly);
        plain->setTabChangesFocus(true);
        // Connected after the initial text is set, so that text doesn't count as an edit by the
        // user.
        QObject::connect(plain->document(), &QTextDocument::contentsChange, plain,
                         [window, plain](int, int, int) {
                             // The signal comes from the document, so a blocker on the widget
                             // alone wouldn't stop it; the widget's state is asked for here.
                             if (plain->signalsBlocked()) return;
                             UserChanged(window);
                         });
        widget = plain;
    } else {
        auto* line = new QLineEdit(text, parent);
        line->setReadOnly(readOnly);
        // Digits only refuses what the user types, not the text the program sets.
        if (create.style & ES_NUMBER)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
        QObject::connect(line, &QLineEdit::textEdited, line,
                         [window](const QString&) { UserChanged(window); });
        widget = line;
    }
    widget->setProperty(limitProperty, defaultLimit);
    widget->setProperty(modifyProperty, false);
    ControlSupport::Adopt(widget, window);
    CtlColorFilter::Install(widget, window, CTLCOLOR_EDIT);
    return widget;
}

// Refuses an edit only if the text is over the limit and also longer than before. With limit 5,
// typing a sixth letter restores the old five; if the program had set 8 letters, deleting one
// leaves 7, which is accepted, so a long text can still be shortened.
void EditControl::UserChanged(HWND window)
{
    WindowRecord* record = ControlSupport::Record(window);
    QWidget* widget = record ? record->widget.data() : nullptr;
    if (!widget) return;
    if (WidgetText(widget).size() > Limit(widget) &&
        WidgetText(widget).size() > QString::fromStdString(record->text).size()) {
        // The limit refuses the user's input that goes beyond it, as the control does; text set by the
        // program may be longer.
        SetWidgetText(widget, QString::fromStdString(record->text));
        // Setting the old text loses the place of the caret, so it goes to the end.
        if (auto* line = qobject_cast<QLineEdit*>(widget)) line->end(false);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->moveCursor(QTextCursor::End);
        ControlSupport::Notify(window, EN_MAXTEXT);
        return;
    }
    // Record and flag are updated before the parent is told, so an EN_CHANGE handler that looks at
    // them finds the new state.
    Remember(window, widget);
    widget->setProperty(modifyProperty, true);
    ControlSupport::Notify(window, EN_CHANGE);
}

QString EditControl::WidgetText(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->toPlainText();
    return QString();
}

// Signals of the widget and its document are blocked, as UserChanged itself calls this to undo an
// edit and would otherwise be entered again. The document uses "\n" between lines, so "\r\n" is
// reduced first.
void EditControl::SetWidgetText(QWidget* widget, const QString& text)
{
    const QSignalBlocker blocker(widget);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        const QSignalBlocker documentBlocker(plain->document());
        plain->setPlainText(QString(text).replace("\r\n", "\n"));
    }
}

int EditControl::Limit(QWidget* widget)
{
    return widget->property(limitProperty).toInt();
}

LRESULT EditControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    QWidget* widget = record ? record->widget.data() : nullptr;
    if (!widget) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    switch (message) {
    case WM_SETTEXT: {
        SetWidgetText(widget, ToQString(ControlSupport::Text(lParam).c_str()));
        Remember(window, widget);
        widget->setProperty(modifyProperty, false);
        // The blocked signals can't report this change, so the notification is sent by hand, for
        // the single-line field only.
        if (line) ControlSupport::Notify(window, EN_CHANGE);
        return TRUE;
    }
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
        // With ES_WANTRETURN a multi-line field asks for all keys, so that Enter can make a new
        // line instead of going to the dialog.
        if (plain && (record->style & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETFOCUS:
        ControlSupport::Notify(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        ControlSupport::Notify(window, EN_KILLFOCUS);
        return 0;
    case EM_GETMODIFY:
        return widget->property(modifyProperty).toBool() ? TRUE : FALSE;
    case EM_SETMODIFY:
        widget->setProperty(modifyProperty, wParam != 0);
        return 0;
    case EM_LIMITTEXT: {
        // Zero lifts the limit. The minimum is taken before the cast, so a large value can't
        // become negative: 0xFFFFFFFF ends as 0x7FFFFFFE.
        const int limit = wParam == 0 ? noLimit : static_cast<int>(std::min<WPARAM>(wParam, noLimit));
        widget->setProperty(limitProperty, limit);
        return 0;
    }
    case EM_GETLIMITTEXT:
        return Limit(widget);
    case EM_SETREADONLY:
        if (line) line->setReadOnly(wParam != 0);
        if (plain) plain->setReadOnly(wParam != 0);
        // The style bit follows the widget, so code that reads the window's style sees the present
        // state.
        record->style = wParam ? (record->style | ES_READONLY) : (record->style & ~ES_READONLY);
        return TRUE;
    // With 10 characters, (0, -1) selects all of them, (-1, 0) only puts the caret at 10, and (4,
    // 50) selects 4 to 10.
    case EM_SETSEL: {
        const int length = static_cast<int>(WidgetText(widget).size());
        int start = static_cast<int>(static_cast<LONG_PTR>(wParam));
        int end = static_cast<int>(lParam);
        if (start < 0) {
            start = end = length; // no selection
        }
        if (end < 0 || end > length) end = length;
        start = std::clamp(start, 0, length);
        // QLineEdit wants a start and a length, so the ends are put in order: (6, 2) becomes start
        // 2, length 4. The cursor below keeps the given direction, with the anchor at 6 and the
        // caret at 2.
        if (line) line->setSelection(std::min(start, end), std::abs(end - start));
        if (plain) {
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
        }
        return 0;
    }
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        if (line) {
            // Without a selection both ends are the caret position, as selectionStart() would give
            // -1.
            start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            end = line->hasSelectedText() ? line->selectionEnd() : start;
        }
        if (plain) {
            start = plain->textCursor().selectionStart();
            end = plain->textCursor().selectionEnd();
        }
        // Either pointer may be null. They carry the full positions, while the packed result has
        // only 16 bits for each.
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_REPLACESEL: {
        const QString text = ToQString(ControlSupport::Text(lParam).c_str());
        {
            // Inserting would otherwise count as typing and run through UserChanged; as that is
            // bypassed, the record is updated below.
            const QSignalBlocker blocker(widget);
            if (line) line->insert(text);
            if (plain) {
                const QSignalBlocker documentBlocker(plain->document());
                plain->insertPlainText(QString(text).replace("\r\n", "\n"));
            }
        }
        Remember(window, widget);
        return 0;
    }
    case EM_GETLINECOUNT:
        // Blocks are the lines between line ends, so "a\nb" counts 2 and an empty document 1.
        return plain ? plain->document()->blockCount() : 1;
    case EM_LINESCROLL: {
        // wParam characters to the right (by the font's average width), lParam lines down.
        if (!plain) return FALSE;
        // A negative count scrolls left. With an average width of 7 pixels, 3 characters move the
        // view by 21; the scroll bar keeps the sum within its range.
        const int across =
            static_cast<int>(static_cast<LONG_PTR>(wParam)) * plain->fontMetrics().averageCharWidth();
        QScrollBar* horizontal = plain->horizontalScrollBar();
        horizontal->setValue(horizontal->value() + across);
        QScrollBar* vertical = plain->verticalScrollBar();
        vertical->setValue(vertical->value() + static_cast<int>(lParam));
        return TRUE;
    }
    case WM_COPY:
        if (line) line->copy();
        if (plain) plain->copy();
        return 0;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
        // Checked here because an edit through the text cursor doesn't heed the widget's read-only
        // state. Copying changes nothing and needs no check.
        if ((line && line->isReadOnly()) || (plain && plain->isReadOnly())) return 0;
        // No blocker here: these count as edits by the user, so UserChanged applies the limit and
        // sends EN_CHANGE.
        if (line) message == WM_CUT ? line->cut() : message == WM_PASTE ? line->paste() : line->del();
        if (plain)
            message == WM_CUT     ? plain->cut()
            : message == WM_PASTE ? plain->paste()
                                  : plain->textCursor().removeSelectedText();
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}
