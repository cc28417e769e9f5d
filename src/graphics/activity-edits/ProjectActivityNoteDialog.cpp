/*
 * Shows a note text in a modal dialog and puts dated entries on top of it. The text moves between
 * the edit field and the caller's string through UpdateData, which runs DoDataExchange: TRUE
 * carries the field into the string, FALSE the string into the field. RunNotesDialog ties it
 * together for callers, who must keep the string alive while the dialog runs.
 */
#include "graphics/activity-edits/ProjectActivityNoteDialog.h"

#include "core/time/DateTexts.h"
#include "core/time/Time.h"
#include "dialogs/DDX_String.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"

#include <cstring>
#include <sstream>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
// ES_WANTRETURN makes Enter start a new line in the field; without it Enter would press the
// default button, OK.
constexpr DWORD note =
    tab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;
const DialogTemplate notes{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Notes",
    0,
    0,
    224,
    97,
    "MS Sans Serif",
    8,
    {{ProjectActivityNoteDialog::NoteId, "EDIT", "", note | WS_GROUP, 3, 3, 218, 68},
     {ProjectActivityNoteDialog::NewId, "BUTTON", "&New", tab | WS_GROUP, 3, 76, 50, 14},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 63, 76, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 117, 76, 50, 14},
     {ProjectActivityNoteDialog::HelpId, "BUTTON", "Help", tab, 171, 76, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(ProjectActivityNoteDialog::TemplateId), notes);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectActivityNoteDialog, CDialog)
    ON_BN_CLICKED(ProjectActivityNoteDialog::NewId, OnNew)
    ON_COMMAND(ProjectActivityNoteDialog::HelpId, OnHelp)
    ON_MESSAGE(WM_CTLCOLOREDIT, OnCtlColorEdit)
END_MESSAGE_MAP()
// clang-format on

ProjectActivityNoteDialog::ProjectActivityNoteDialog(SimpleString* text, const char* caption, CWnd* parent)
    : CDialog(Registered(), parent), text_(text), caption_(caption)
{
    infoBackground_.CreateSolidBrush(GetSysColor(COLOR_INFOBK));
}

BOOL ProjectActivityNoteDialog::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches edit_ to its control and fills
    // it, so it has to come before SetFocus.
    CDialog::OnInitDialog();
    SetWindowText(caption_.Chars());
    edit_.SetFocus();
    // FALSE says that the focus is already set; with TRUE the system would place it itself.
    return FALSE;
}

void ProjectActivityNoteDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, NoteId, edit_);
    DDX_String(exchange, NoteId, *text_);
}

void ProjectActivityNoteDialog::OnNew()
{
    // Fetches what has been typed so far; otherwise the entry would be put before an older text
    // and the typing lost when the field is filled again.
    UpdateData(TRUE);
    Time today;
    today.SetToDateOf(Time::Now());
    std::ostringstream entry;
    WriteShortDate(entry, today);
    entry << "\r\n" << text_->Chars();
    *text_ = SimpleString(entry.str().c_str());
    UpdateData(FALSE);
    edit_.SetFocus();
    const char* text = text_->Chars();
    const char* end = std::strpbrk(text, "\r\n");
    const auto firstLine = static_cast<int>(end ? end - text : std::strlen(text));
    edit_.LineScroll(0, firstLine + 1);
}

// Topic 183 as a context help request, as the other dialogs' Help buttons.
void ProjectActivityNoteDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(183, HELP_CONTEXTPOPUP);
}

LRESULT ProjectActivityNoteDialog::OnCtlColorEdit(WPARAM dc, LPARAM control)
{
    // The normal handling runs first, and its brush is the answer for any edit control other than
    // the note field.
    const LRESULT framework = Default();
    if (reinterpret_cast<HWND>(control) != edit_.GetSafeHwnd()) return framework;
    const auto context = reinterpret_cast<HDC>(dc);
    SetBkColor(context, GetSysColor(COLOR_INFOBK));
    SetTextColor(context, GetSysColor(COLOR_INFOTEXT));
    // The system paints with this brush after the handler has returned, so it is a member that
    // lives as long as the dialog, not a local.
    return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(infoBackground_));
}

// Any ending other than OK gives 0, a dialog that could not be opened included.
int RunNotesDialog(SimpleString& text, const char* caption)
{
    ProjectActivityNoteDialog dialog(&text, caption, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
