/*
 * Runs the work-team editor as a modeless window that can switch work teams while open.
 * SetTaskType has to follow the constructor to fill it.
 */
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/CataloguePlacement.h"
#include "core/catalogues/TaskType.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <string>

ModeLessDialogWorkTeam::ModeLessDialogWorkTeam(int showApply, const FloatingDialogRequest& request)
    : showApply_(showApply)
{
    // OnInitDialog runs inside Create and reads showApply_, which must therefore be set by then.
    Create(nullptr);
    if (request.Side() != 0) PlaceBesideAnchor(*this, request);
    ShowWindow(SW_SHOW);
}

BOOL ModeLessDialogWorkTeam::OnInitDialog()
{
    const BOOL result = DialogWorkTeam::OnInitDialog();
    ::ShowWindow(GetDlgItem(ApplyId), showApply_ ? SW_SHOW : SW_HIDE);
    return result;
}

void ModeLessDialogWorkTeam::SetTaskType(TaskType* team)
{
    // Loading can move the focus into the editor, so the window that had it gets it back if it
    // still exists.
    const HWND focus = ::GetFocus();
    saved_ = 0;
    team_ = team;
    LoadTaskType();
    UpdateButtons();
    std::string caption = "Work Team ";
    caption += team ? team->GetTitle() : "";
    SetWindowText(caption.c_str());
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
}
