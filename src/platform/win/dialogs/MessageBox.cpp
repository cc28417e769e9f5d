/*
 * Shows a modal Qt message box for a Windows-style call and translates both ways: the type bits
 * select buttons, icon and default button, and the clicked button becomes an ID again. An
 * installed answerer replaces the box altogether, after the mouse modes have been cancelled.
 */
#include "platform/win/dialogs/MessageBox.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WindowLayer.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowTable.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace
{
// Starts out empty, which means that real boxes are shown.
MessageBoxAnswerer& Answerer()
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

// The order matters: the MB_DEFBUTTON bits index this list.
std::vector<std::pair<QMessageBox::StandardButton, int>> Buttons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon Icon(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // The box takes the input: running mouse modes end as a cancel first, answered or not.
    InputState::Instance().CancelModes();
    if (Answerer()) return Answerer()(owner, text, caption, type);
    WindowLayer::Ensure();
    WindowRecord* record = WindowTable::Instance().Find(owner);
    // The owner may be a nested control, so the box is parented to the top-level widget around it.
    QMessageBox box(Icon(type), ToQString(caption ? caption : "Error"), ToQString(text ? text : ""),
                    QMessageBox::NoButton, record && record->widget ? record->widget->window() : nullptr);
    const auto buttons = Buttons(type);
    for (const auto& [button, id] : buttons)
        box.addButton(button);
    // The bits shift down to an index: MB_DEFBUTTON3 is 0x200 and gives 2. With MB_YESNO only 0
    // and 1 exist, so it falls back to 0.
    const size_t defaultIndex = ((type & MB_DEFMASK) >> 8) < buttons.size() ? ((type & MB_DEFMASK) >> 8) : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    // The window that was active gets the activation back when the box goes, as an owned window's
    // owner does; where a window manager runs, it does that itself.
    const HWND active = owner ? owner : GetActiveWindow();
    // Blocks in a nested event loop until the box closes; other windows' events can run meanwhile.
    box.exec();
    if (active) ActivateOwner(active);
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, id] : buttons)
        if (clicked && box.button(button) == clicked) return id;
    // Closed without a button: Cancel where there is one, else the only button.
    for (const auto& [button, id] : buttons)
        if (id == IDCANCEL) return id;
    // Several buttons without a Cancel, as with MB_YESNO, also answer IDCANCEL when the box was
    // closed without a click.
    return buttons.size() == 1 ? buttons.front().second : IDCANCEL;
}

MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
    // Handing back the previous answerer lets a caller restore it afterwards.
    return std::exchange(Answerer(), std::move(answerer));
}
