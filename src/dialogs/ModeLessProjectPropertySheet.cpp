/*
 * Runs the project sheet as a modeless window whose object must come from new, since it deletes
 * itself. Attributes read when a project is loaded are kept and handed to the undoable command
 * issued once edits are applied.
 */
#include "dialogs/ModeLessProjectPropertySheet.h"

#include "core/framework/UndoRegistry.h"
#include "dialogs/EditProjectCommand.h"
#include "dialogs/ProjectPropertySheetHandler.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

// clang-format off
BEGIN_MESSAGE_MAP(ModeLessProjectPropertySheet, ProjectPropertySheet)
    ON_BN_CLICKED(ProjectPropertySheet::UpdateId, OnUpdate)
END_MESSAGE_MAP()
// clang-format on

ModeLessProjectPropertySheet::ModeLessProjectPropertySheet()
{
    if (Create(nullptr)) ShowWindow(SW_SHOW);
}

BOOL ModeLessProjectPropertySheet::OnInitDialog()
{
    ProjectPropertySheet::OnInitDialog();
    ::SetWindowText(GetDlgItem(IDCANCEL), "Close");
    return TRUE;
}

void ModeLessProjectPropertySheet::CloseNow()
{
    // DestroyWindow leads to PostNcDestroy, which deletes this object, so no member may be touched
    // afterwards.
    if (GetSafeHwnd()) DestroyWindow();
}

void ModeLessProjectPropertySheet::OnProjectLoaded(Project<Time>* project)
{
    before_.ReadFrom(*project);
}

void ModeLessProjectPropertySheet::OnProjectApplied(Project<Time>* project)
{
    DoCommand(new EditProjectCommand<Time>(project, before_));
}

void ModeLessProjectPropertySheet::OnOK()
{
    if (Apply()) CloseNow();
}

void ModeLessProjectPropertySheet::PostNcDestroy()
{
    // The handler is told first, while the pointer it is given still refers to a live object.
    ProjectPropertySheetHandler::Instance().Forget(this);
    delete this;
}
