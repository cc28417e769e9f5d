/*
 * Runs the employee editor as a modeless window that can be switched from one employee to another.
 * Switching first settles unsaved changes, then loads the new employee and updates the caption.
 */
#include "catalogues/employees/ModeLessDialogEmployee.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/CataloguePlacement.h"
#include "core/catalogues/Person.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <string>

ModeLessDialogEmployee::ModeLessDialogEmployee(int showApply, const FloatingDialogRequest& request)
    : showApply_(showApply)
{
    CWnd* main = AfxGetMainWnd();
    // Without a main window that has a handle, the dialog is created with no parent.
    Create(main && main->GetSafeHwnd() ? main : nullptr);
    if (request.Side() != 0) PlaceBesideAnchor(*this, request);
    ShowWindow(SW_SHOW);
}

BOOL ModeLessDialogEmployee::OnInitDialog()
{
    const BOOL result = DialogEmployee::OnInitDialog();
    ::ShowWindow(GetDlgItem(ApplyId), showApply_ ? SW_SHOW : SW_HIDE);
    return result;
}

int ModeLessDialogEmployee::SetEmployee(Person* person)
{
    // Answering No discards the changes; if saving fails, 0 is returned and the current employee
    // stays loaded.
    if (modified_ && AfxMessageBox("Save Changes", MB_YESNO | MB_ICONQUESTION, 0) == IDYES && !Apply())
        return 0;
    modified_ = 0;
    saved_ = 0;
    employee_ = person;
    LoadEmployee();
    UpdateButtons();
    std::string caption = "Employee ";
    // A null employee leaves the caption without a name.
    caption += person ? person->GetName() : "";
    SetWindowText(caption.c_str());
    return 1;
}
