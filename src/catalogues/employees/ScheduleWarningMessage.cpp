/*
 * Asks a Yes/No question with a check box that holds an option in reverse: the option says show,
 * the box says do not show. The constructor loads the box from the option, DoDataExchange moves it
 * between member and control, and OnOK alone writes it back, so No leaves the option as it was.
 */
#include "catalogues/employees/ScheduleWarningMessage.h"

#include "app/settings/Options.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

const DialogTemplate warning{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Employee schedule",
    0,
    0,
    200,
    74,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "No schedule defined for the employee.", WS_VISIBLE | SS_LEFT, 36, 12, 157, 16},
     {ScheduleWarningMessage::DoNotShowId, "BUTTON", "&Do not display this dialog again",
      tab | BS_AUTOCHECKBOX, 36, 34, 157, 10},
     {IDOK, "BUTTON", "Yes", tab | WS_GROUP | BS_DEFPUSHBUTTON, 89, 53, 50, 14},
     {IDCANCEL, "BUTTON", "No", tab, 143, 53, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(ScheduleWarningMessage::TemplateId), warning);
}
} // namespace

ScheduleWarningMessage::ScheduleWarningMessage(CWnd* parent)
    : CDialog(Registered(), parent), doNotShow_(GetOptions().GetShowEmployeeScheduleWarning() == 0)
{
}

void ScheduleWarningMessage::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Check(exchange, DoNotShowId, doNotShow_);
}

void ScheduleWarningMessage::OnOK()
{
    // Has to come first, since it copies the box into doNotShow_. A ticked box then stores 0, a
    // clear one 1.
    if (!UpdateData(TRUE)) return;
    GetOptions().SetShowEmployeeScheduleWarning(doNotShow_ ? 0 : 1);
    EndDialog(IDOK);
}
