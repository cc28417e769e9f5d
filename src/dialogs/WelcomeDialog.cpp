/*
 * Shows two introductions as radio buttons and a check box that turns the greeting off. Data
 * exchange carries the controls' state into members: Run reads them to pick a help topic and
 * leaves the dialog open, so both introductions can be run in turn. Only closing through OnCancel
 * writes the check box back to the options.
 */
#include "dialogs/WelcomeDialog.h"

#include "app/settings/Options.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"

#include <cstring>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE;
constexpr UINT HeaderFormat = 1; // centred

// No caption bar; the window's text only names it to the window list.
const DialogTemplate welcome{
    WS_POPUP | DS_MODALFRAME,
    "Welcome to Oribast",
    0,
    0,
    351,
    198,
    "MS Sans Serif",
    8,
    {{WelcomeDialog::HeadingId, "STATIC", "Welcome to Oribast", text | SS_CENTER, 0, 0, 351, 32},
     {-1, "STATIC", "Select an option from the list and click the Run button.", text | SS_CENTER, 10, 42, 331,
      10},
     {WelcomeDialog::WhatIsId, "BUTTON", "What is Oribast.", tab | WS_GROUP | BS_AUTORADIOBUTTON, 20, 64, 120,
      12},
     {1716, "STATIC", "Runs a presentation of the main\nconcepts.", text, 150, 64, 180, 20},
     {WelcomeDialog::GettingStartedId, "BUTTON", "How to get started.", tab | BS_AUTORADIOBUTTON, 20, 100,
      120, 12},
     {1717, "STATIC", "Runs a set of videoes showing you all\nyou need to know to get started.", text, 150,
      100, 180, 20},
     {-1, "STATIC", "", text | SS_ETCHEDHORZ, 10, 140, 331, 2},
     {WelcomeDialog::DontShowAgainId, "BUTTON", "Don't show this message again",
      tab | WS_GROUP | BS_AUTOCHECKBOX, 10, 176, 150, 12},
     {WelcomeDialog::RunId, "BUTTON", "&Run", tab | BS_DEFPUSHBUTTON, 227, 176, 55, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 288, 176, 55, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(WelcomeDialog::TemplateId), welcome);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(WelcomeDialog, CDialog)
    ON_COMMAND(WelcomeDialog::RunId, OnRun)
END_MESSAGE_MAP()
// clang-format on

WelcomeDialog::WelcomeDialog(CWnd* parent)
    : CDialog(Registered(), parent),
      heading_(GetSysColor(COLOR_CAPTIONTEXT), GetSysColor(COLOR_ACTIVECAPTION), HeaderFormat),
      dontShowAgain_(GetOptions().GetShowWelcomeDialog() ? 0 : 1)
{
}

void WelcomeDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, HeadingId, heading_);
    // The choice is the button's position in its group: 0 for the first introduction, 1 for the
    // second, -1 when none is marked. The group starts at the first button's WS_GROUP and ends at
    // the check box, which carries the next one.
    DDX_Radio(exchange, WhatIsId, choice_);
    DDX_Check(exchange, DontShowAgainId, dontShowAgain_);
}

BOOL WelcomeDialog::OnInitDialog()
{
    // The base call runs the data exchange that attaches the heading to its control, so it must
    // come before the heading's font and text are set.
    CDialog::OnInitDialog();
    LOGFONT font{};
    font.lfHeight = 30;
    // The copy stops one short of the array's size; the zeroed structure supplies the closing
    // null.
    std::strncpy(font.lfFaceName, "MS Sans Serif", sizeof font.lfFaceName - 1);
    heading_.SetFont(font);
    heading_.SetWindowText("Welcome to Oribast");
    ::SetFocus(GetDlgItem(RunId));
    // FALSE keeps the focus just set on Run; TRUE would let Windows move it to the first tab stop.
    return FALSE;
}

void WelcomeDialog::OnRun()
{
    UpdateData(TRUE);
    CWinApp* app = AfxGetApp();
    if (!app) return;
    if (choice_ == 0) app->WinHelp(WhatIsTopic, HELP_CONTEXT);
    if (choice_ == 1) app->WinHelp(GettingStartedTopic, HELP_CONTEXT);
}

void WelcomeDialog::OnCancel()
{
    // The check box must be read while its window still exists, before the base call ends the
    // dialog.
    UpdateData(TRUE);
    // The option is the reverse of the box: ticked (1) stores 0, clear (0) stores 1.
    GetOptions().SetShowWelcomeDialog(dontShowAgain_ == 0 ? 1 : 0);
    CDialog::OnCancel();
}

void RunWelcomeDialog()
{
    WelcomeDialog dialog(AfxGetMainWnd());
    dialog.DoModal();
}
