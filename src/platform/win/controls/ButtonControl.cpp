/*
 * Presents Windows button windows as Qt widgets. Create picks the widget from the type bits of the
 * style and ties its click to BN_CLICKED. Proc serves all the types, so it finds out by casts what
 * the widget can do and turns each message into calls on it. Group and UncheckGroup work on the
 * order of the sibling windows and their WS_GROUP bits, which is how a radio button's rivals are
 * found.
 */
#include "platform/win/controls/ButtonControl.h"

#include "platform/win/controls/CheckBoxWidget.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/CtlColorFilter.h"
#include "platform/win/controls/GroupBoxWidget.h"
#include "platform/win/controls/OwnerDrawButton.h"
#include "platform/win/controls/RadioButtonWidget.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QPushButton>

#include <algorithm>

namespace
{
DWORD Type(HWND window)
{
    // The masked bits hold one number, not a set of flags, so types are compared with == and not
    // tested bit by bit.
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

int GetCheck(QWidget* widget)
{
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->checkState() == Qt::Checked            ? BST_CHECKED
               : box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                           : BST_UNCHECKED;
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    // Widgets without a check state, such as push buttons and group boxes, read as unchecked.
    return BST_UNCHECKED;
}

void SetCheck(QWidget* widget, WPARAM check)
{
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // A two-state box cannot show the indeterminate state, so it is checked instead.
        box->setCheckState(check == BST_CHECKED ? Qt::Checked
                           : check == BST_INDETERMINATE
                               ? (box->isTristate() ? Qt::PartiallyChecked : Qt::Checked)
                               : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        // Any non-zero value checks a radio button, BST_INDETERMINATE included.
        radio->setChecked(check != BST_UNCHECKED);
    }
}
} // namespace

QWidget* ButtonControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    const QString text = ToQString(create.lpszName ? create.lpszName : "");
    const DWORD type = static_cast<DWORD>(create.style) & BS_TYPEMASK;
    QAbstractButton* button = nullptr;
    if (IsCheckBox(type)) {
        // The flag is false for the manual types, whose click is reported while the state waits
        // for BM_SETCHECK.
        auto* box = new CheckBoxWidget(text, type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE, parent);
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        // BS_VCENTER covers both vertical bits, BS_TOP and BS_BOTTOM. Centred text therefore has
        // the BS_TOP bit too, and only comparing the masked value tells them apart.
        box->SetMultiLine((create.style & BS_MULTILINE) != 0, (create.style & BS_VCENTER) == BS_TOP);
        button = box;
    } else if (IsRadio(type)) {
        button = new RadioButtonWidget(window, text, type == BS_AUTORADIOBUTTON, parent);
    } else if (type == BS_OWNERDRAW) {
        // The parent draws it into the window's own image.
        if (WindowRecord* record = ControlSupport::Record(window)) record->ownImage = true;
        button = new OwnerDrawButton(window, text, parent);
    } else if (type == BS_GROUPBOX) {
        // Returns at once, so a group box gets none of the steps below: no Adopt, no colour filter
        // and no click notification.
        return new GroupBoxWidget(window, text, parent);
    } else {
        auto* push = new QPushButton(text, parent);
        // Qt makes buttons inside a QDialog auto-default; with that off, the style alone decides
        // which one is the default.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        button = push;
    }
    ControlSupport::Adopt(button, window);
    // Check boxes and radio buttons take the colours of statics, push buttons their own.
    if (type != BS_OWNERDRAW)
        CtlColorFilter::Install(button, window,
                                IsCheckBox(type) || IsRadio(type) ? CTLCOLOR_STATIC : CTLCOLOR_BTN);
    // With the button as context object, the connection ends when the button is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [window] { ControlSupport::Notify(window, BN_CLICKED); });
    return button;
}

LRESULT ButtonControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = ControlSupport::Record(window);
    QWidget* widget = record ? record->widget.data() : nullptr;
    if (!widget) return DefWindowProc(window, message, wParam, lParam);
    LRESULT result = 0;
    // A true result means the message is dealt with and the answer is in result.
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    const DWORD type = Type(window);
    switch (message) {
    case BM_GETCHECK:
        return GetCheck(widget);
    case BM_SETCHECK:
        SetCheck(widget, wParam);
        return 0;
    case BM_GETSTATE: {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // The check state and the pressed and focus bits are joined in one answer; a widget that
        // is no QAbstractButton never reports pressed.
        return GetCheck(widget) | (button && button->isDown() ? BST_PUSHED : 0) |
               (widget->hasFocus() ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
        // Changes only the pressed look; Qt emits no click for it, so the parent gets no
        // BN_CLICKED.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(wParam != 0);
        return 0;
    case BM_CLICK:
        // Goes through Qt's own click, so it notifies the parent as a user's click does; a
        // disabled button ignores it.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->click();
        return 0;
    case BM_SETSTYLE:
        // Only the type bits are replaced. The widget made by Create stays, so a push button can
        // gain or lose its default state but does not turn into a check box.
        record->style = (record->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        // The type is read again because the value taken before the switch is the old one.
        if (auto* push = qobject_cast<QPushButton*>(widget))
            push->setDefault(Type(window) == BS_DEFPUSHBUTTON);
        return 0;
    case WM_GETDLGCODE:
        if (type == BS_GROUPBOX) return DLGC_STATIC;
        if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (IsCheckBox(type)) return DLGC_BUTTON;
        return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETTEXT: {
        DefWindowProc(window, message, wParam, lParam);
        const QString text = ToQString(ControlSupport::Text(lParam).c_str());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
        if (auto* group = dynamic_cast<GroupBoxWidget*>(widget)) group->SetText(text);
        // An owner-drawn button shows an image drawn by the parent, so it has to be drawn again
        // for the new text to appear.
        if (type == BS_OWNERDRAW) InvalidateRect(window, nullptr, FALSE);
        return TRUE;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

std::vector<HWND> ButtonControl::Group(HWND window)
{
    const std::vector<HWND> siblings = WindowTable::Instance().Children(GetParent(window));
    auto at = std::find(siblings.begin(), siblings.end(), window);
    // A window that is not among its parent's children forms a group of its own.
    if (at == siblings.end()) return {window};
    auto begin = at;
    // For siblings A, B, C, D with WS_GROUP on A and C, the group of B is A and B, and that of D
    // is C and D. Without any WS_GROUP before the window, the walk ends at the first sibling.
    while (begin != siblings.begin() && !(GetWindowLong(*begin, GWL_STYLE) & WS_GROUP))
        --begin;
    // Starts behind the window, so that its own WS_GROUP bit does not end the group it opens.
    auto end = at + 1;
    while (end != siblings.end() && !(GetWindowLong(*end, GWL_STYLE) & WS_GROUP))
        ++end;
    return std::vector<HWND>(begin, end);
}

void ButtonControl::UncheckGroup(HWND window)
{
    // Group returns a list of its own, so handlers run by SendMessage cannot disturb the loop.
    // Manual radio buttons are passed over, as their owner sets their state.
    for (HWND other : Group(window))
        if (other != window && Type(other) == BS_AUTORADIOBUTTON)
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
}
