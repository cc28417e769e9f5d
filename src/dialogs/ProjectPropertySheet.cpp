/*
 * Edits one project through a copy. Loading reads the project into fields_ and an exchange puts
 * them into the controls; Apply runs the exchange the other way, writes fields_ into the project
 * only if the checks passed, then calls the hook for the derived sheet. showing_ tells the sheet's
 * own writes to the controls from the user's edits, and modified_ decides whether QuerySave has
 * anything to ask. placing_ keeps the moves made while the window is set up out of the stored
 * position.
 */
#include "dialogs/ProjectPropertySheet.h"

#include "app/settings/Options.h"
#include "controls/ColourPickerMessages.h"
#include "controls/DDX_ColourPicker.h"
#include "core/projects/Project.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/DDX_String.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <string>

namespace
{
using S = ProjectPropertySheet;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
// Positions and sizes are in dialog units, and the order of the entries is the tab order.
// ES_NUMBER lets only digits be typed, so a minus sign cannot be entered in the week or the
// man-days.
const DialogTemplate sheet{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Edit project",
    0,
    0,
    263,
    161,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Short title", label, 7, 9, 50, 8},
     {S::ShortTitleId, "EDIT", "", edit | WS_GROUP, 60, 7, 33, 14},
     {-1, "STATIC", "Title", label, 7, 29, 50, 8},
     {S::TitleId, "EDIT", "", edit, 60, 27, 140, 14},
     {-1, "STATIC", "Required field", label, 204, 29, 52, 8},
     {-1, "STATIC", "Site", label, 7, 49, 50, 8},
     {S::SiteId, "EDIT", "", edit, 60, 47, 140, 14},
     {-1, "STATIC", "Color", label, 7, 69, 50, 8},
     {S::ColourId, "BUTTON", "", tab | BS_OWNERDRAW, 60, 66, 40, 14},
     {-1, "STATIC", "Start", label, 7, 89, 50, 8},
     {S::StartWeekId, "EDIT", "", edit | ES_NUMBER, 60, 87, 33, 14},
     {-1, "STATIC", "The week where the project is supposed to start.", label, 98, 87, 158, 16},
     {-1, "STATIC", "Man-days", label, 7, 109, 50, 8},
     {S::ManDaysId, "EDIT", "", edit | ES_NUMBER, 60, 107, 33, 14},
     {-1, "STATIC", "Man-days is the planned size of the project in terms of man-days.", label, 98, 107, 158,
      16},
     {S::UpdateId, "BUTTON", "&Update", tab | WS_GROUP, 7, 140, 50, 14},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 98, 140, 50, 14},
     {IDCANCEL, "BUTTON", "&Cancel", tab, 152, 140, 50, 14},
     {S::HelpId, "BUTTON", "Help", tab, 206, 140, 50, 14}}};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectPropertySheet, CDialog)
    ON_EN_CHANGE(ProjectPropertySheet::ShortTitleId, OnFieldChanged)
    ON_EN_CHANGE(ProjectPropertySheet::TitleId, OnFieldChanged)
    ON_EN_CHANGE(ProjectPropertySheet::SiteId, OnFieldChanged)
    ON_EN_CHANGE(ProjectPropertySheet::StartWeekId, OnFieldChanged)
    ON_EN_CHANGE(ProjectPropertySheet::ManDaysId, OnFieldChanged)
    ON_MESSAGE(CP_SELENDOK, OnColourChosen)
    ON_MESSAGE(WM_MOVE, OnMoved)
    ON_COMMAND(ProjectPropertySheet::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

ProjectPropertySheet::ProjectPropertySheet(Project<Time>* project, CWnd* parent)
    : CDialog(RegisteredDialogTemplate(static_cast<int>(TemplateId), sheet), parent), project_(project)
{
}

void ProjectPropertySheet::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, ShortTitleId, shortTitleEdit_);
    DDX_Control(exchange, TitleId, titleEdit_);
    DDX_Control(exchange, ColourId, picker_);
    // Assumed good until a check throws. Apply reads this flag instead of the result of
    // UpdateData.
    valid_ = 1;
    try {
        DDX_String(exchange, ShortTitleId, fields_.shortTitle);
        DDV_TextLength(exchange, ShortTitleId, fields_.shortTitle, 0, 254);
        DDX_String(exchange, TitleId, fields_.title);
        // The minimum of 1 makes the title the one text that may not be empty; the short title and
        // the site start at 0.
        DDV_TextLength(exchange, TitleId, fields_.title, 1, 254);
        DDX_String(exchange, SiteId, fields_.site);
        DDV_TextLength(exchange, SiteId, fields_.site, 0, 254);
        DDX_ColourPicker(exchange, ColourId, fields_.colour);
        DDX_Text(exchange, StartWeekId, fields_.startWeek);
        DDX_Text(exchange, ManDaysId, fields_.manDays);
        DDV_MinMaxInt(exchange, fields_.manDays, 0, MaxManDays);
    } catch (...) {
        // The fields before the failing one are already in fields_, the later ones keep their old
        // values. The project is untouched, because Apply stops before WriteTo. The rethrow leaves
        // the failure to the caller of the exchange.
        valid_ = 0;
        throw;
    }
}

BOOL ProjectPropertySheet::OnInitDialog()
{
    // The base call fills the controls, and edits report that with EN_CHANGE; without the count a
    // newly opened sheet would look modified.
    ++showing_;
    CDialog::OnInitDialog();
    --showing_;
    const RECT stored = GetOptions().GetProjectDialogPos();
    // Four zeros mean that no position is stored. A window stored at left 0, top 0 with right 400
    // still counts as a position and is restored.
    if (stored.left == 0 && stored.top == 0 && stored.right == 0 && stored.bottom == 0) {
        CenterWindow();
    } else {
        // Only the corner is used; the size stays that of the template.
        SetWindowPos(nullptr, static_cast<int>(stored.left), static_cast<int>(stored.top), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Only the colour cells: the project's colour is always a real one.
    picker_.SetDefaultText("");
    picker_.SetCustomText("");
    GotoDlgCtrl(GetDlgItem(ShortTitleId));
    // From here on moves are the user's and are stored. Cleared earlier, the centring above would
    // be saved as a chosen position.
    placing_ = 0;
    // FALSE, because the focus was set here and the dialog manager must not move it.
    return FALSE;
}

// Fills fields_ only; the controls follow with the next exchange. The hook runs before the fields
// are read, so what it changes in the project is still picked up.
void ProjectPropertySheet::LoadFromProject()
{
    if (!project_) return;
    OnProjectLoaded(project_);
    fields_.ReadFrom(*project_);
}

void ProjectPropertySheet::ShowFields()
{
    // A count, not a flag, so that a nested call does not end the outer one's protection.
    ++showing_;
    UpdateData(FALSE);
    --showing_;
}

void ProjectPropertySheet::SetProject(Project<Time>* project)
{
    project_ = project;
    if (!project_) return;
    std::string caption = "Edit ";
    caption += project_->GetDisplayName().Chars();
    // "Edit " takes 5 of the 255 characters, so a display name is cut after 250.
    if (caption.size() > 255) caption.resize(255);
    SetWindowText(caption.c_str());
    LoadFromProject();
    ShowFields();
    GotoDlgCtrl(GetDlgItem(ShortTitleId));
    // Selects the whole text, so typing replaces it.
    shortTitleEdit_.SetSel(0, -1);
}

int ProjectPropertySheet::QuerySave()
{
    if (!modified_) return 1;
    switch (AfxMessageBox("Save changes to project", MB_YESNOCANCEL | MB_ICONQUESTION, 0)) {
    case IDCANCEL:
        return 0;
    case IDYES:
        // A failed check gives 0 here, which keeps the sheet on its project just as Cancel does.
        return Apply();
    default:
        return 1;
    }
}

int ProjectPropertySheet::Apply()
{
    UpdateData(TRUE);
    if (!valid_ || !project_) return 0;
    fields_.WriteTo(*project_);
    // Cleared before the hook, so a derived sheet finds the project written and the sheet
    // unmodified.
    modified_ = 0;
    OnProjectApplied(project_);
    return 1;
}

void ProjectPropertySheet::OnFieldChanged()
{
    if (!showing_) modified_ = 1;
}

// The picker reports a choice by its own message, not by EN_CHANGE, so it needs a handler of its
// own to mark the sheet modified.
LRESULT ProjectPropertySheet::OnColourChosen(WPARAM, LPARAM)
{
    if (!showing_) modified_ = 1;
    return 0;
}

LRESULT ProjectPropertySheet::OnMoved(WPARAM, LPARAM)
{
    if (placing_ || !GetSafeHwnd()) return 0;
    RECT window{};
    // Screen coordinates, which is what SetWindowPos takes for this popup window when the position
    // is restored.
    GetWindowRect(&window);
    GetOptions().SetProjectDialogPos(window);
    return 0;
}

void ProjectPropertySheet::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(181, HELP_CONTEXTPOPUP);
}
