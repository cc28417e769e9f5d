/*
 * Runs the project sheet modally: the constructor loads the project, OK applies the edits, and the
 * dialog's result becomes 1 or 0.
 */
#include "dialogs/ModalProjectPropertySheet.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

ModalProjectPropertySheet::ModalProjectPropertySheet(Project<Time>* project, CWnd* parent)
    : ProjectPropertySheet(project, parent)
{
    LoadFromProject();
}

BOOL ModalProjectPropertySheet::OnInitDialog()
{
    ProjectPropertySheet::OnInitDialog();
    ::ShowWindow(GetDlgItem(UpdateId), SW_HIDE);
    return TRUE;
}

void ModalProjectPropertySheet::OnOK()
{
    // When Apply returns false the sheet stays open for another try.
    if (Apply()) EndDialog(IDOK);
}

int RunModalProjectPropertySheet(Project<Time>* project)
{
    ModalProjectPropertySheet sheet(project, AfxGetMainWnd());
    return sheet.DoModal() == IDOK ? 1 : 0;
}
