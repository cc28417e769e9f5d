/*
 * Lets the user pick the printout and its page settings, working on copies of the stored options.
 * The constructor loads the copies, DoDataExchange carries them to the controls and back, and OnOK
 * writes them to the options once the whole exchange has succeeded. RunPrintOptionDialog wraps
 * this in one modal call, so by the time it returns 1 the new settings can be read from the
 * options.
 */
#include "printing/PrintOptionDialog.h"

#include "app/settings/PrintOptions.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
using D = PrintOptionDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
// Has no tab stop of its own; the template adds one, with WS_GROUP, to the first radio button
// alone, and the arrow keys reach the others.
constexpr DWORD radio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD check = tab | BS_AUTOCHECKBOX;
constexpr DWORD number = tab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD frame = WS_VISIBLE | BS_GROUPBOX;
// The radio group runs from the first button through the controls in this order up to the label
// "Project": only its four radio buttons count, which gives the print kind's order.
const DialogTemplate printOptions{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "Print options",
    0,
    0,
    268,
    150,
    "MS Sans Serif",
    8,
    {{D::ProjectGraphicalId, "BUTTON", "", tab | radio | WS_GROUP, 60, 22, 10, 10},
     {D::ProjectColsId, "EDIT", "", number, 86, 20, 24, 12},
     {D::ProjectRowsId, "EDIT", "", number, 86, 36, 24, 12},
     {D::ProjectToolTipsId, "BUTTON", "Assignments", check, 60, 52, 64, 10},
     {D::PgLandscapeId, "BUTTON", "Landscape", check, 60, 64, 64, 10},
     {D::ProjectNumericId, "BUTTON", "", radio, 150, 22, 10, 10},
     {D::PnLandscapeId, "BUTTON", "Landscape", check, 150, 64, 54, 10},
     {D::ResourcesGraphicalId, "BUTTON", "", radio, 60, 84, 10, 10},
     {D::ResourceColsId, "EDIT", "", number, 86, 82, 24, 12},
     {D::ResourceRowsId, "EDIT", "", number, 86, 98, 24, 12},
     {D::ResourceToolTipsId, "BUTTON", "Assignments", check, 60, 112, 64, 10},
     {D::RgLandscapeId, "BUTTON", "Landscape", check, 60, 124, 64, 10},
     {D::RnLandscapeId, "BUTTON", "Landscape", check, 150, 124, 54, 10},
     {IDOK, "BUTTON", "Print", tab | BS_DEFPUSHBUTTON, 212, 8, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 212, 26, 50, 14},
     {D::ResourcesNumericId, "BUTTON", "", radio, 150, 84, 10, 10},
     {-1, "BUTTON", "", frame, 54, 12, 153, 66},
     {-1, "BUTTON", "", frame, 54, 76, 153, 62},
     {-1, "STATIC", "Project", text | WS_GROUP, 7, 22, 44, 8},
     {-1, "STATIC", "Resources", text, 7, 84, 44, 8},
     {-1, "STATIC", "Graphical", text, 60, 4, 50, 8},
     {-1, "STATIC", "Numeric", text, 150, 4, 50, 8},
     {-1, "STATIC", "Width", text, 114, 22, 30, 8},
     {-1, "STATIC", "Height", text, 114, 38, 30, 8},
     {-1, "STATIC", "Width", text, 114, 84, 30, 8},
     {-1, "STATIC", "Height", text, 114, 100, 30, 8},
     {-1, "STATIC", "Width and Height is the size of the print in terms of pages.", text, 212, 50, 50, 64}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), printOptions);
}

// A stored value the box cannot show leaves it unchecked.
void ExchangeCheck(CDataExchange* exchange, int id, int& value)
{
    // When saving, the box's state goes straight into the member, whatever was stored before.
    if (exchange->m_bSaveAndValidate) {
        DDX_Check(exchange, id, value);
        return;
    }
    // A copy is shown so that filling the box leaves the member alone. A stored 5 appears
    // unchecked and stays 5 until the next save replaces it with the box's state.
    int shown = value >= 0 && value <= 2 ? value : 0;
    DDX_Check(exchange, id, shown);
}

// A sheet count across or down: a whole number from one to the most a printout spreads over.
void ExchangePages(CDataExchange* exchange, int id, int& value)
{
    // The range check must directly follow the exchange of the same control, since a refusal puts
    // the focus back on the control exchanged last. 1 and 50 pass, 0 and 51 are refused.
    DDX_Text(exchange, id, value);
    DDV_MinMaxInt(exchange, value, 1, D::MaxSheets);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(PrintOptionDialog, CDialog)
    ON_COMMAND(PrintOptionDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

PrintOptionDialog::PrintOptionDialog(CWnd* parent, bool preview)
    : CDialog(Registered(), parent), preview_(preview)
{
    // The members have no initial values of their own, so each must be loaded here before the
    // first exchange shows it.
    const PrintOptions& options = GetPrintOptions();
    print_ = options.GetPrintKind();
    projectCols_ = options.GetProjectCols();
    projectRows_ = options.GetProjectRows();
    projectToolTips_ = options.GetProjectToolTips();
    pgLandscape_ = options.GetPgLandscape();
    pnLandscape_ = options.GetPnLandscape();
    resourceCols_ = options.GetResourceCols();
    resourceRows_ = options.GetResourceRows();
    resourceToolTips_ = options.GetResourceToolTips();
    rgLandscape_ = options.GetRgLandscape();
    rnLandscape_ = options.GetRnLandscape();
}

BOOL PrintOptionDialog::OnInitDialog()
{
    // The base call comes first because it runs the exchange that fills the controls from the
    // members.
    const BOOL result = CDialog::OnInitDialog();
    if (preview_) ::SetWindowText(GetDlgItem(IDOK), "Preview");
    return result;
}

void PrintOptionDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // The value is the zero-based place of the button in its group: 0 project graphical, 1 project
    // numeric, 2 resources graphical, 3 resources numeric. Reordering these buttons in the
    // template would change the meaning of the stored print kind.
    DDX_Radio(exchange, ProjectGraphicalId, print_);
    // A refused entry abandons the exchange at that point, so the members above it already hold
    // new values while those below keep the old ones. That mix stays in the dialog, as OnOK then
    // returns before storing.
    ExchangePages(exchange, ProjectColsId, projectCols_);
    ExchangePages(exchange, ProjectRowsId, projectRows_);
    ExchangeCheck(exchange, ProjectToolTipsId, projectToolTips_);
    ExchangeCheck(exchange, PgLandscapeId, pgLandscape_);
    ExchangeCheck(exchange, PnLandscapeId, pnLandscape_);
    ExchangePages(exchange, ResourceColsId, resourceCols_);
    ExchangePages(exchange, ResourceRowsId, resourceRows_);
    ExchangeCheck(exchange, ResourceToolTipsId, resourceToolTips_);
    ExchangeCheck(exchange, RgLandscapeId, rgLandscape_);
    ExchangeCheck(exchange, RnLandscapeId, rnLandscape_);
}

void PrintOptionDialog::OnOK()
{
    // A refused entry leaves the dialog open and the settings as they were.
    if (!UpdateData(TRUE)) return;
    // This ends the modal loop but does not destroy the dialog object, so the members can still be
    // read below. The options are filled before DoModal returns to the caller.
    EndDialog(IDOK);
    PrintOptions& options = GetPrintOptions();
    options.SetPrintKind(print_);
    options.SetProjectRows(projectRows_);
    options.SetProjectCols(projectCols_);
    options.SetProjectToolTips(projectToolTips_);
    options.SetPgLandscape(pgLandscape_);
    options.SetResourceRows(resourceRows_);
    options.SetResourceCols(resourceCols_);
    options.SetResourceToolTips(resourceToolTips_);
    options.SetRgLandscape(rgLandscape_);
    options.SetPnLandscape(pnLandscape_);
    options.SetRnLandscape(rnLandscape_);
}

// Topic 178 as a context pop-up; the dialog has no Help button, only the Help command.
void PrintOptionDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(178, HELP_CONTEXTPOPUP);
}

int RunPrintOptionDialog(bool preview)
{
    PrintOptionDialog dialog(AfxGetMainWnd(), preview);
    // Both Cancel and a dialog that could not be created give 0.
    return dialog.DoModal() == IDOK ? 1 : 0;
}
