#include "DialogLook.h"

#include "dialogs/CYMDSelector.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/CheckBoxWidget.h"
#include "platform/win/controls/GroupBoxWidget.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record && record->widget ? WindowGeometry::Outer(*record) : nullptr;
}

// The room a text of the widget needs beyond what its control gives it, or nothing.
std::string TextOverflow(QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    const auto tooWide = [&](const QString& text, int room) -> std::string {
        const int width = metrics.horizontalAdvance(WithoutMnemonics(text));
        if (text.isEmpty() || width <= room) return {};
        return "its text is " + std::to_string(width) + " pixels wide in " + std::to_string(room);
    };
    const auto tooTall = [&](QString text, QRect room) -> std::string {
        // Line breaks at the end add no line that shows.
        while (text.endsWith('\n'))
            text.chop(1);
        const QRect used = metrics.boundingRect(QRect(room.left(), room.top(), room.width(), 1 << 16),
                                                Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        if (text.isEmpty() || used.height() <= room.height()) return {};
        return "its text takes " + std::to_string(used.height()) + " pixels of height in " +
               std::to_string(room.height());
    };
    const auto widestWord = [&](const QString& text, int room) -> std::string {
        for (const QString& word : WithoutMnemonics(text).split(' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room)
                return "its word \"" + word.toStdString() + "\" is wider than " + std::to_string(room);
        return {};
    };
    if (auto* box = dynamic_cast<CheckBoxWidget*>(widget)) {
        const QRect room = box->TextRect();
        if (!box->MultiLine()) return tooWide(box->text(), room.width());
        std::string word = widestWord(box->text(), room.width());
        return word.empty() ? tooTall(box->text(), room) : word;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return tooWide(radio->text(), room.width());
    }
    if (auto* push = qobject_cast<QPushButton*>(widget)) return tooWide(push->text(), push->width() - 6);
    if (auto* group = dynamic_cast<GroupBoxWidget*>(widget))
        return tooWide(group->Text(), group->width() - group->CaptionRect().left() - 4);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(label->text().trimmed()) <= room.width() &&
            !label->text().trimmed().contains('\n'))
            return {};
        if (!label->wordWrap()) return tooWide(label->text(), room.width());
        std::string word = widestWord(label->text(), room.width());
        return word.empty() ? tooTall(label->text(), room) : word;
    }
    if (auto* tabs = widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QFontMetrics tabMetrics(tabs->font());
            const int width = tabMetrics.horizontalAdvance(WithoutMnemonics(tabs->tabText(i)));
            if (width + 8 > tabs->tabRect(i).width())
                return "its tab \"" + tabs->tabText(i).toStdString() + "\" is cut";
        }
    }
    return {};
}

// A date field draws its text centred between its edge and its arrow: the text, as wide as the field's
// font makes it, must fit there, and what the screen shows of it must be the whole text, clear of both
// ends of that room.
std::string DateFieldCut(HWND control)
{
    if (!dynamic_cast<CYMDSelector*>(CWnd::FromHandlePermanent(control))) return {};
    char text[256] = {};
    GetWindowText(control, text, sizeof text);
    if (!text[0]) return {};
    SIZE extent{};
    HDC dc = GetDC(control);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &extent);
    ReleaseDC(control, dc);
    RECT client{};
    GetClientRect(control, &client);
    // Inside the two-pixel edge, left of the arrow 20 pixels wide.
    const int left = 2, right = client.right - 20 - 2;
    const std::string shown = "its date \"" + std::string(text) + "\" ";
    if (extent.cx > right - left)
        return shown + "is " + std::to_string(extent.cx) + " pixels wide in " + std::to_string(right - left);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, origin.x, origin.y, client.right, client.bottom)
                              .toImage();
    // The ink of the text, dark or greyed, on the field's white.
    int first = -1, last = -1;
    for (int x = left; x < screen.width() && x < right; ++x)
        for (int y = 2; y < screen.height() - 2; ++y)
            if (qGray(screen.pixel(x, y)) < 200) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    // The ink lies within the text's advance, less the side bearings of its first and last letters;
    // a cut text lacks a whole letter.
    if (first <= left || last >= right - 1 || last - first + 1 < extent.cx - 5)
        return shown + "shows from pixel " + std::to_string(first) + " to " + std::to_string(last) +
               " of its room from " + std::to_string(left) + " to " + std::to_string(right) + ", " +
               std::to_string(extent.cx) + " pixels wide";
    return {};
}

// A frame draws only its edge (a group box its caption too): what lies inside it shows through,
// whichever of the two lies above.
bool EdgeOnly(QWidget* frame)
{
    return dynamic_cast<GroupBoxWidget*>(frame) || (frame->metaObject() == &QFrame::staticMetaObject) ||
           frame->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ShowsThrough(QWidget* frame, const QRect& inside)
{
    return EdgeOnly(frame) && frame->geometry().adjusted(1, 1, -1, -1).contains(inside);
}

bool Shown(HWND window)
{
    QWidget* widget = WidgetOf(window);
    return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

void Look(HWND parent, std::vector<std::string>& findings)
{
    QWidget* holder = WidgetOf(parent);
    if (!holder) return;
    std::vector<HWND> shown;
    for (HWND child : WindowTable::Instance().Children(parent))
        if ((GetWindowLong(child, GWL_STYLE) & WS_CHILD) && Shown(child)) shown.push_back(child);
    const QObjectList& stack = holder->children();
    const auto height = [&](HWND control) { return stack.indexOf(WidgetOf(control)); };
    for (HWND control : shown) {
        QWidget* widget = WidgetOf(control);
        const QRect place = widget->geometry();
        // A control wholly outside lies where the window shows none of it on purpose (the folded
        // half of a catalogue window); one cut by the edge shows a part.
        const QRect room(QPoint(0, 0), holder->size());
        if (!room.intersects(place)) continue;
        if (!room.contains(place))
            findings.push_back(Describe(control) + " reaches out of " + Describe(parent));
        if (std::string overflow = TextOverflow(widget); !overflow.empty())
            findings.push_back(Describe(control) + ": " + overflow);
        if (std::string cut = DateFieldCut(control); !cut.empty())
            findings.push_back(Describe(control) + ": " + cut);
        for (HWND other : shown) {
            if (other == control || height(other) <= height(control)) continue;
            const QRect over = WidgetOf(other)->geometry();
            // Controls that only touch, or share an edge of a pixel or two, hide nothing.
            const QRect covered = over.intersected(place);
            if (covered.width() <= 2 || covered.height() <= 2) continue;
            if (ShowsThrough(widget, over) || ShowsThrough(WidgetOf(other), place)) continue;
            // Two frames that overlap show each other's edge.
            if (EdgeOnly(widget) && EdgeOnly(WidgetOf(other))) continue;
            findings.push_back(Describe(control) + " lies under " + Describe(other));
        }
        Look(control, findings);
    }
}
} // namespace

std::string Describe(HWND control)
{
    char text[256] = {};
    GetWindowText(control, text, sizeof text);
    const bool child = (GetWindowLong(control, GWL_STYLE) & WS_CHILD) != 0;
    return (child ? "control " + std::to_string(GetDlgCtrlID(control)) + " " : std::string("window ")) +
           "\"" + text + "\"";
}

std::vector<std::string> LookAtControls(HWND window)
{
    std::vector<std::string> findings;
    Look(window, findings);
    return findings;
}

bool OnScreen(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.contains(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

bool CentredOn(HWND window, HWND around)
{
    RECT own{}, other{};
    GetWindowRect(window, &own);
    GetWindowRect(around, &other);
    return std::abs((own.left + own.right) - (other.left + other.right)) <= 2 &&
           std::abs((own.top + own.bottom) - (other.top + other.bottom)) <= 2;
}
