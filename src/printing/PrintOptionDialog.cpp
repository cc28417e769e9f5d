#include "printing/PrintOptionDialog.h"

#include "app/settings/PrintOptions.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Dialog.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WinStyles.h"

namespace
{
// The four printouts, in the order of the print kind: project graphical and numeric, resources
// graphical and numeric.
constexpr int projectGraphical = 1544;
constexpr int projectNumeric = 1542;
constexpr int resourcesGraphical = 1545;
constexpr int resourcesNumeric = 1543;

constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
const DialogTemplate printOptions{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Print options",
    0,
    0,
    180,
    80,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Graphical", WS_VISIBLE, 60, 7, 50, 8},
     {-1, "STATIC", "Numeric", WS_VISIBLE, 115, 7, 50, 8},
     {-1, "STATIC", "Project", WS_VISIBLE, 7, 20, 50, 8},
     {-1, "STATIC", "Resources", WS_VISIBLE, 7, 36, 50, 8},
     {projectGraphical, "BUTTON", "", tab | WS_GROUP | BS_AUTORADIOBUTTON, 60, 20, 10, 10},
     {projectNumeric, "BUTTON", "", WS_VISIBLE | BS_AUTORADIOBUTTON, 115, 20, 10, 10},
     {resourcesGraphical, "BUTTON", "", WS_VISIBLE | BS_AUTORADIOBUTTON, 60, 36, 10, 10},
     {resourcesNumeric, "BUTTON", "", WS_VISIBLE | BS_AUTORADIOBUTTON, 115, 36, 10, 10},
     {IDOK, "BUTTON", "Print", tab | WS_GROUP | BS_DEFPUSHBUTTON, 66, 58, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 123, 58, 50, 14}}};
} // namespace

PrintOptionDialog::PrintOptionDialog(CWnd* parent)
    : CDialog(&printOptions, parent), print_(GetPrintOptions().GetPrintKind())
{
}

void PrintOptionDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Radio(exchange, projectGraphical, print_);
}

void PrintOptionDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    GetPrintOptions().SetPrintKind(print_);
}

int RunPrintOptionDialog()
{
    PrintOptionDialog dialog(AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
