/*
 * Holds the layout of the dialog in code instead of a resource script and hands it to CDialog at
 * construction. The Help button is routed here through the message map, so both time types of the
 * derived dialog share it. Reading and checking the two edit fields is left to the derived class,
 * which finds them by the ids used in the template.
 */
#include "graphics/constraints/EditConstraintDialogBase.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
constexpr DWORD number = tab | WS_BORDER | ES_AUTOHSCROLL;
// The order of the entries is also the tab order: earliest, latest, OK, Cancel, Help. Labels carry
// -1 because no code addresses them. By the example texts a positive distance lies before the
// successor's start and a negative one after it: 3 is up to three days before B starts, -2 up to
// two days after.
const DialogTemplate editConstraint{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Edit relative constraint",
    0,
    0,
    245,
    178,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Constraints is expressed as +/- days in relation to successor. ", text, 7, 1, 225, 10},
     {-1, "STATIC", "Earliest:", text, 7, 14, 25, 8},
     {-1, "STATIC", "A most finish within six days from beginning of B.", text, 37, 14, 151, 8},
     {-1, "STATIC", "Earliest = + 6", text, 37, 23, 41, 8},
     {-1, "STATIC", "Latest:", text, 7, 37, 25, 8},
     {-1, "STATIC", "A must finish within 3 days before B starts.", text, 37, 37, 156, 8},
     {-1, "STATIC", "Latest = + 3", text, 37, 45, 41, 8},
     {-1, "STATIC", "A must finish within 2 days after the beginning of B.", text, 37, 58, 176, 8},
     {-1, "STATIC", "Latest = - 2", text, 37, 66, 39, 8},
     {-1, "STATIC", "#316", WS_VISIBLE | SS_BITMAP, 50, 85, 145, 30},
     {-1, "STATIC", "Earliest", text, 56, 118, 30, 8},
     {-1, "STATIC", "Latest", text, 160, 118, 23, 8},
     {EditConstraintDialogBase::EarliestId, "EDIT", "", number | WS_GROUP, 55, 130, 40, 14},
     {EditConstraintDialogBase::LatestId, "EDIT", "", number, 144, 130, 40, 14},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 80, 157, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 134, 157, 50, 14},
     {EditConstraintDialogBase::HelpId, "BUTTON", "Help", tab, 188, 157, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditConstraintDialogBase::TemplateId), editConstraint);
}
} // namespace

// Registered() runs while the argument for CDialog is evaluated, so the template is registered
// before the base is built with it.
EditConstraintDialogBase::EditConstraintDialogBase(CWnd* parent) : CDialog(Registered(), parent) {}

// clang-format off
BEGIN_MESSAGE_MAP(EditConstraintDialogBase, CDialog)
    ON_COMMAND(EditConstraintDialogBase::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

// Topic 158 as a context help request, as the other dialogs' Help buttons.
void EditConstraintDialogBase::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(158, HELP_CONTEXTPOPUP);
}
