#include "StandIn.h"

#include "MenuClick.h"
#include "RunReport.h"
#include "WindowText.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/DialogTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>

#include <cstring>
#include <strings.h>

using random_run::ClassOf;
using random_run::TitleOf;
using random_run::Trace;

namespace
{
bool Is(const std::string& name, const char* kind)
{
    return strcasecmp(name.c_str(), kind) == 0;
}

// The dialogs a confirmation would end the run or leave the plan for: those are always cancelled.
bool NeverConfirmed(HWND dialog)
{
    const std::string title = TitleOf(dialog);
    return title == "Check for updates" || title == "Open plan" || title == "Open Plan" || title == "Plans";
}
} // namespace

StandIn::StandIn(std::mt19937& random) : random_(random), pdf_(folder_.Path() + "/printout.pdf")
{
    qApp->installEventFilter(this);
    boxes_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
        const int answer = AnswerBox(type);
        ++answers[answer];
        Trace(std::string("message box '") + (text ? text : "") + "' answered " + std::to_string(answer));
        return answer;
    });
    print_ = SetPrintDialogAnswerer([this](PRINTDLG&, DEVMODE& mode) {
        if (random_() % 3) return FALSE;
        std::strncpy(mode.dmOutputFile, pdf_.c_str(), MAX_PATH - 1);
        return TRUE;
    });
    colour_ = SetColorDialogAnswerer([this](CHOOSECOLOR& request) {
        if (random_() % 2) return FALSE;
        request.rgbResult = RGB(random_() % 256, random_() % 256, random_() % 256);
        return TRUE;
    });
    sweep_.setInterval(10);
    connect(&sweep_, &QTimer::timeout, this, [this] { SweepModalDialogs(); });
    sweep_.start();
}

StandIn::~StandIn()
{
    qApp->removeEventFilter(this);
    SetMessageBoxAnswerer(boxes_);
    SetPrintDialogAnswerer(print_);
    SetColorDialogAnswerer(colour_);
}

// Each of the box's answers; a retry at most a few times running, so that a step a retry cannot
// mend ends.
int StandIn::AnswerBox(UINT type)
{
    const auto pick = [this](std::initializer_list<int> choices) {
        return *(choices.begin() + static_cast<long>(random_() % choices.size()));
    };
    int answer = IDOK;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        answer = pick({IDOK, IDCANCEL});
        break;
    case MB_YESNOCANCEL:
        answer = pick({IDYES, IDNO, IDCANCEL});
        break;
    case MB_YESNO:
        answer = pick({IDYES, IDNO});
        break;
    case MB_RETRYCANCEL:
        answer = retries_ < 3 ? pick({IDRETRY, IDCANCEL}) : IDCANCEL;
        break;
    case MB_ABORTRETRYIGNORE:
        answer = retries_ < 3 ? pick({IDABORT, IDRETRY, IDIGNORE}) : IDABORT;
        break;
    default:
        break;
    }
    retries_ = answer == IDRETRY ? retries_ + 1 : 0;
    return answer;
}

void StandIn::KeepModelessDialogs(const std::set<HWND>& before)
{
    for (HWND window : WindowTable::Instance().All()) {
        DialogRecord* record = DialogTable::Instance().Find(window);
        if (!record || record->modal || before.count(window) || !IsWindowVisible(window)) continue;
        if (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) continue;
        modeless_[window] = 1 + static_cast<int>(random_() % 6);
        ++dialogs;
    }
}

// Mostly cancelled, now and then confirmed; one that stays after that is cancelled, and destroyed
// after three tries.
void StandIn::CloseDueDialogs(bool all)
{
    for (auto it = modeless_.begin(); it != modeless_.end();) {
        if (!IsWindow(it->first)) {
            it = modeless_.erase(it);
            continue;
        }
        if (--it->second > 0 && !all) {
            ++it;
            continue;
        }
        if (it->second < -2) {
            ::DestroyWindow(it->first);
            it = modeless_.erase(it);
            continue;
        }
        const bool confirm = it->second == 0 && !all && random_() % 3 == 0;
        ::PostMessage(it->first, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
        ++it;
    }
}

bool StandIn::eventFilter(QObject* object, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(object);
    if (menu && event->type() == QEvent::Show) QTimer::singleShot(0, menu, [this, menu] { Answer(menu); });
    return false;
}

void StandIn::Answer(QMenu* menu)
{
    std::vector<QAction*> choices;
    for (QAction* action : menu->actions())
        if (action->isEnabled() && !action->isSeparator() && !action->menu()) choices.push_back(action);
    if (choices.empty() || random_() % 10 == 0) {
        menu->close();
        return;
    }
    QAction* action = choices[random_() % choices.size()];
    chosen.push_back(action->text().toStdString());
    Trace("menu entry " + chosen.back());
    ClickMenuAction(menu, action);
}

// A modal dialog is confirmed with typed values or cancelled, decided when it is first seen; one
// that stays after its answer (it refused the values) is cancelled, and ended after three tries.
void StandIn::SweepModalDialogs()
{
    for (HWND window : WindowTable::Instance().All()) {
        DialogRecord* record = DialogTable::Instance().Find(window);
        if (!record || !record->modal || record->ended || !IsWindowVisible(window)) continue;
        // Asked once when it shows; asked again only when it is still there a while after the
        // answer (it refused the values, or its own answer opened a box first).
        const int tries = ++tries_[window];
        if (tries > 1 && tries % 25 != 0) continue;
        if (tries > 75) {
            EndDialog(window, IDCANCEL);
        } else if (tries == 1 && !NeverConfirmed(window) && random_() % 2) {
            Trace("dialog '" + TitleOf(window) + "' confirmed");
            ++confirmed;
            Confirm(window);
        } else {
            Trace("dialog '" + TitleOf(window) + "' cancelled");
            ++cancelled;
            // Escape's command, so that the dialog ends through its own cancel.
            ::PostMessage(window, WM_COMMAND, IDCANCEL, 0);
        }
    }
}

void StandIn::Confirm(HWND dialog)
{
    FillFields(dialog, 0);
    ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
}

void StandIn::FillFields(HWND parent, int depth)
{
    for (HWND field : WindowTable::Instance().All()) {
        if (GetParent(field) != parent || !IsWindowVisible(field) || !IsWindowEnabled(field)) continue;
        const std::string kind = ClassOf(field);
        const auto style = static_cast<DWORD>(GetWindowLong(field, GWL_STYLE));
        const int id = GetDlgCtrlID(field);
        if (DialogTable::Instance().Find(field)) {
            // A page of a property sheet, or a child dialog.
            if (depth < 2) FillFields(field, depth + 1);
        } else if (Is(kind, "EDIT")) {
            if ((style & ES_READONLY) || random_() % 3) continue;
            if (style & ES_NUMBER)
                Type(field, std::to_string(1 + random_() % 9));
            else
                Type(field, std::string("Quay ") + std::to_string(random_() % 100));
        } else if (Is(kind, "QUELPTIME32")) {
            if (random_() % 3) continue;
            static const char* const times[] = {"07:00", "08:30", "12:00", "16:00"};
            Type(field, times[random_() % 4]);
        } else if (Is(kind, "COMBOBOX")) {
            const auto count = static_cast<int>(SendMessage(field, CB_GETCOUNT, 0, 0));
            if (count <= 0 || random_() % 3) continue;
            SendMessage(field, CB_SETCURSEL, static_cast<WPARAM>(random_() % count), 0);
            ::PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(field));
        } else if (Is(kind, "BUTTON")) {
            const DWORD type = style & BS_TYPEMASK;
            if ((type != BS_AUTOCHECKBOX && type != BS_AUTORADIOBUTTON) || random_() % 4) continue;
            RECT r{};
            GetClientRect(field, &r);
            const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            SimulateMouse(field, WM_LBUTTONDOWN, middle);
            SimulateMouse(field, WM_LBUTTONUP, middle);
        }
    }
}

// Over the field's text, key by key, as the keyboard gives it.
void StandIn::Type(HWND field, const std::string& text)
{
    SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    for (char c : text)
        SendMessage(field, WM_CHAR, static_cast<unsigned char>(c), 0);
}
