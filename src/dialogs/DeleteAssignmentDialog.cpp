/*
 * Lists resources in a dialog at the mouse pointer and reports which one the user wants removed;
 * the removal itself is left to the caller. The dialog holds pointers to the caller's vector and
 * result variable, so both must outlive it. Each change of selection writes the result at once,
 * before OK or Cancel is known. ChooseAssignmentResource therefore lends it a local variable and
 * copies the choice out only after OK.
 */
#include "dialogs/DeleteAssignmentDialog.h"

#include "controls/ObjectListBoxColumn.h"
#include "core/plan/Resource.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

#include <cstdio>

namespace
{
using D = DeleteAssignmentDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
const DialogTemplate deletion{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "Delete assignment",
    0,
    0,
    172,
    103,
    "MS Sans Serif",
    8,
    {{D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 0,
      0, 172, 80},
     {IDOK, "BUTTON", "Delete", tab | BS_DEFPUSHBUTTON | WS_GROUP, 8, 85, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 61, 85, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 114, 85, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), deletion);
}

void WriteName(Resource* employee, char* buffer, int size)
{
    // A name longer than the buffer is cut and still terminated. Passing it through "%s" keeps a
    // percent sign in a name from being read as a format.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", employee->GetName());
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DeleteAssignmentDialog, CDialog)
    ON_LBN_SELCHANGE(DeleteAssignmentDialog::ListId, OnSelectionChanged)
    ON_COMMAND(DeleteAssignmentDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

DeleteAssignmentDialog::DeleteAssignmentDialog(const std::vector<Resource*>& employees, Resource*& chosen,
                                               CWnd* parent)
    : CDialog(Registered(), parent), list_(this, ListId), employees_(&employees), chosen_(&chosen)
{
    // DT_NOPREFIX shows an ampersand in a name as it is, instead of underlining the letter after
    // it.
    list_.AppendColumn(new ObjectListBoxColumn<Resource>(ListId, Representation<Resource>(&WriteName),
                                                         DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
}

void DeleteAssignmentDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Ties list_ to the list box of the template, which the calls on list_ in OnInitDialog depend
    // on.
    DDX_Control(exchange, ListId, list_);
}

BOOL DeleteAssignmentDialog::OnInitDialog()
{
    // Runs DoDataExchange through the base class, so it must come before the first row is added.
    CDialog::OnInitDialog();
    // Redrawing is held back while the rows go in and released after the last one, so the list
    // need not repaint for each.
    list_.SetRedrawFlag(0);
    for (Resource* employee : *employees_)
        list_.AddObject(employee);
    list_.SetRedrawFlag(1);
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    // Stays at 0, 0 if the pointer's position cannot be read, which opens the dialog in the
    // screen's top-left corner.
    POINT cursor{};
    GetCursorPos(&cursor);
    // The two zeros for the size are ignored because of SWP_NOSIZE.
    SetWindowPos(nullptr, static_cast<int>(cursor.x), static_cast<int>(cursor.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    GotoDlgCtrl(list_.GetSafeHwnd());
    // The list has just been given the focus, and FALSE keeps the dialog manager from moving it.
    return FALSE;
}

void DeleteAssignmentDialog::OnSelectionChanged()
{
    // Null when nothing is selected. That null is passed on as well, so an earlier choice does not
    // linger, and Delete is disabled again.
    Resource* selected = list_.GetSelected();
    *chosen_ = selected;
    ::EnableWindow(GetDlgItem(IDOK), selected != nullptr);
}

void DeleteAssignmentDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(150, HELP_CONTEXTPOPUP);
}

int ChooseAssignmentResource(const std::vector<Resource*>& employees, Resource*& chosen)
{
    Resource* selected = nullptr;
    DeleteAssignmentDialog dialog(employees, selected);
    // The second test covers an OK that arrives without a selection, so a return of 1 comes with a
    // resource that is not null. In the other cases the caller's pointer keeps its value.
    if (dialog.DoModal() != IDOK || !selected) return 0;
    chosen = selected;
    return 1;
}
