/*
 * Edits one work team in two text fields and two property pages. LoadTaskType copies the team into
 * the fields and hands it to the pages; typing or a WorkTeamDirtyEvent sets dirty_, which enables
 * OK and Apply. ApplyChanges checks the fields, changes the team object through the fields and
 * pages, then inserts or updates it, going back to a snapshot when the write fails. Constructor
 * and destructor also publish a matching pair of events that acquire and release the employee
 * catalogue.
 */
#include "catalogues/DialogWorkTeam.h"

#include "catalogues/AcquireEmployeeCataloqueEvent.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/CompetencePage.h"
#include "catalogues/DialogWorkTeamClosed.h"
#include "catalogues/DialogWorkTeamHandler.h"
#include "catalogues/EmployeePage.h"
#include "catalogues/ReleaseEmployeeCataloqueEvent.h"
#include "catalogues/TaskAttributesChangedEvent.h"
#include "catalogues/TaskTypeEditingEvent.h"
#include "catalogues/TaskTypeSnapshot.h"
#include "catalogues/WorkTeamDirtyEvent.h"
#include "core/EventBus.h"
#include "core/TaskType.h"
#include "core/TypedOnEventEntry.h"
#include "db/StorageFailure.h"
#include "db/TaskTypeStore.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/PropertyPageSheet.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Dialog.h"
#include "platform/win/Messages.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

namespace
{
using D = DialogWorkTeam;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

const DialogTemplate workTeam{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Work Team",
    0,
    0,
    231,
    287,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Team name", WS_VISIBLE | SS_LEFT, 7, 9, 50, 8},
     {D::NameId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 60, 7, 120, 14},
     {-1, "STATIC", "Abbr.", WS_VISIBLE | SS_LEFT, 7, 25, 50, 8},
     {D::AbbreviationId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL, 60, 23, 50, 14},
     {D::PlaceholderId, "STATIC", "Tab1", WS_DISABLED, 2, 39, 225, 221},
     {D::ApplyId, "BUTTON", "&Apply", tab, 7, 268, 50, 14},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 66, 268, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 120, 268, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 174, 268, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(DialogWorkTeam::TemplateId), workTeam);
}

constexpr int CompetencesTopic = 65;
constexpr int EmployeesTopic = 164;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogWorkTeam, CDialog)
    ON_EN_CHANGE(DialogWorkTeam::NameId, OnEdited)
    ON_EN_CHANGE(DialogWorkTeam::AbbreviationId, OnEdited)
    ON_BN_CLICKED(DialogWorkTeam::ApplyId, OnApply)
    ON_COMMAND(DialogWorkTeam::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

DialogWorkTeam::DialogWorkTeam()
    : CDialog(Registered(), nullptr), sheet_(std::make_unique<PropertyPageSheet>(this, PlaceholderId))
{
    // The concrete pointers serve calls such as HoldsCompetence, the interface pointers the load
    // and apply steps. The order of the AddDialogPage calls fixes the indexes that HelpTopic
    // tests.
    competences_ = new CompetencePage;
    employees_ = new EmployeePage;
    competencePage_ = competences_;
    employeePage_ = employees_;
    sheet_->AddDialogPage(competencePage_->GetPage());
    sheet_->AddDialogPage(employeePage_->GetPage());
    AddEntry(
        new TypedOnEventEntry<DialogWorkTeam, WorkTeamDirtyEvent>(this, &DialogWorkTeam::OnWorkTeamDirty));
    // Paired with the release event in the destructor: one of each per dialog, whether or not a
    // team was set or a window created.
    PublishEvent(new AcquireEmployeeCataloqueEvent);
}

DialogWorkTeam::~DialogWorkTeam()
{
    if (team_) PublishEvent(new TaskTypeEditingEvent(team_, 0));
    // Done before the closed event, so the handler has been told to drop this dialog by the time
    // that event goes out.
    DialogWorkTeamHandler::Instance().Forget(this);
    PublishEvent(new ReleaseEmployeeCataloqueEvent);
    // OnOK sets accepted_, Apply does not: Apply followed by Cancel reports 0 here.
    PublishEvent(new DialogWorkTeamClosed(accepted_));
}

void DialogWorkTeam::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Cleared until both checks passed: a failed check leaves the exchange at once.
    valid_ = 0;
    DDX_Text(exchange, NameId, name_);
    DDV_TextLength(exchange, NameId, name_, 1, TextLimit);
    DDX_Text(exchange, AbbreviationId, abbreviation_);
    DDV_TextLength(exchange, AbbreviationId, abbreviation_, 1, TextLimit);
    valid_ = 1;
}

BOOL DialogWorkTeam::OnInitDialog()
{
    // The base class fills the edit controls while the flag is set, so the change messages this
    // causes do not reach dirty_.
    exchanging_ = 1;
    CDialog::OnInitDialog();
    // Back to 0 before LoadTaskType, whose texts may count as edits.
    exchanging_ = 0;
    if (team_) LoadTaskType();
    CentreOnMainWindow(*this);
    sheet_->CreateInPlaceholder();
    UpdateButtons();
    ::SetFocus(GetDlgItem(NameId));
    // FALSE keeps the focus on the name field; TRUE would let Windows choose the control.
    return FALSE;
}

void DialogWorkTeam::LoadTaskType()
{
    if (!team_) return;
    name_ = team_->GetTitle();
    abbreviation_ = team_->GetInitials();
    // A text that differs from the one shown counts as an edit, as typing it would.
    UpdateData(FALSE);
    competencePage_->SetTaskType(team_);
    employeePage_->SetTaskType(team_);
    // The whole name is selected, so typing replaces it.
    if (HWND name = GetDlgItem(NameId)) {
        ::SetFocus(name);
        ::SendMessage(name, EM_SETSEL, 0, -1);
    }
}

// Both buttons follow dirty_ and change together, so every place that changes dirty_ has to lead
// here, directly or through its caller.
void DialogWorkTeam::UpdateButtons()
{
    ::EnableWindow(GetDlgItem(IDOK), dirty_ != 0);
    ::EnableWindow(GetDlgItem(ApplyId), dirty_ != 0);
}

void DialogWorkTeam::OnEdited()
{
    if (exchanging_) return;
    dirty_ = 1;
    UpdateButtons();
}

void DialogWorkTeam::OnWorkTeamDirty(WorkTeamDirtyEvent*)
{
    dirty_ = 1;
    UpdateButtons();
}

int DialogWorkTeam::ApplyChanges()
{
    CWaitCursor wait;
    if (!team_) return 0;
    // Nothing in the team has changed yet, so a failed check needs no undo. valid_ confirms that
    // the exchange ran to its end.
    if (!UpdateData(TRUE) || !valid_) return 0;
    // Taken before the first setter, so that Restore brings back the old title and initials as
    // well as what the pages change.
    const TaskTypeSnapshot before(*team_);
    team_->SetTitle(name_.c_str());
    team_->SetInitials(abbreviation_.c_str());
    // The pages' Apply returns nothing and changes only the team in memory, so the write below is
    // the one step after the field check that can fail.
    competencePage_->Apply();
    employeePage_->Apply();
    // Has to exist before the write, to note failures that the write's own answer does not show.
    StorageFailureScope failure;
    // Id 0 marks a team that is not in the database yet, so it is inserted; any other id is
    // updated.
    int code = team_->GetId() != 0 ? UpdateTaskType(*team_) : InsertTaskType(*team_);
    // An answer of 0 is not enough: with a failure noted in the scope, its code takes over and the
    // team is restored.
    if (code == 0 && failure.Failed()) code = failure.Code();
    if (code != 0) {
        before.Restore(*team_);
        ReportWriteFailure("work team", "stored");
        return 0;
    }
    // The rows now stand for the stored requirements: a second Apply makes and releases nothing
    // again.
    competencePage_->SetTaskType(team_);
    PublishEvent(new TaskAttributesChangedEvent(team_));
    // Cleared only after a successful write; a failed one returns earlier with dirty_ unchanged,
    // so the edits can be applied again.
    dirty_ = 0;
    return 1;
}

void DialogWorkTeam::OnApply()
{
    ApplyChanges();
    UpdateButtons();
}

void DialogWorkTeam::OnOK()
{
    // A failed check or write keeps the dialog open with the user's edits.
    if (!ApplyChanges()) return;
    // Set before Close, since destroying the window can lead to the destructor, which reports
    // accepted_. No member may be used after Close for the same reason.
    accepted_ = 1;
    Close();
}

void DialogWorkTeam::OnCancel()
{
    Close();
}

void DialogWorkTeam::Close()
{
    // Without a window there is nothing to destroy, so the call does nothing then.
    if (GetSafeHwnd()) DestroyWindow();
}

int DialogWorkTeam::HoldsCompetence(const Qualification* competence) const
{
    return competences_->HoldsCompetence(competence);
}

int DialogWorkTeam::HelpTopic() const
{
    // Index 0 is the competence page and 1 the employee page, in the order the constructor added
    // them. Any other index gives topic 0.
    const int active = sheet_->GetActiveIndex();
    if (active == 0) return CompetencesTopic;
    if (active == 1) return EmployeesTopic;
    return 0;
}

void DialogWorkTeam::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(static_cast<DWORD_PTR>(HelpTopic()), HELP_CONTEXTPOPUP);
}
