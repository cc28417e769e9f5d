/*
 * Edits one work team through two text fields and two property pages, which are loaded and applied
 * through the shared TaskTypeDataExchange interface. ApplyChanges first puts the texts and the
 * page rows into the work team in memory, then writes it to the database, and restores a snapshot
 * when the write fails. A WorkTeamDirtyEvent from the pages marks the editor as modified. The
 * constructor acquires the employee catalogue by event and the destructor releases it, so the two
 * must stay paired.
 */
#include "catalogues/workteams/DialogWorkTeam.h"

#include "catalogues/employees/AcquireEmployeeCataloqueEvent.h"
#include "catalogues/employees/ReleaseEmployeeCataloqueEvent.h"
#include "catalogues/workteams/CompetencePage.h"
#include "catalogues/workteams/DialogWorkTeamClosed.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/EmployeePage.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "catalogues/workteams/TaskTypeEditingEvent.h"
#include "catalogues/workteams/TaskTypeSnapshot.h"
#include "catalogues/workteams/WorkTeamDirtyEvent.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/PropertyPageSheet.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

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

DialogWorkTeam::DialogWorkTeam() : CatalogueEditorDialog(Registered(), CompetencesTopic, EmployeesTopic)
{
    // Each page is held twice: by its own type for the getters and HoldsCompetence, and by the
    // interface for loading and applying.
    competences_ = new CompetencePage;
    employees_ = new EmployeePage;
    competencePage_ = competences_;
    employeePage_ = employees_;
    GetSheet().AddDialogPage(competencePage_->GetPage());
    GetSheet().AddDialogPage(employeePage_->GetPage());
    AddEntry(
        new TypedOnEventEntry<DialogWorkTeam, WorkTeamDirtyEvent>(this, &DialogWorkTeam::OnWorkTeamDirty));
    PublishEvent(new AcquireEmployeeCataloqueEvent);
}

DialogWorkTeam::~DialogWorkTeam()
{
    if (team_) PublishEvent(new TaskTypeEditingEvent(team_, 0));
    // Forgotten before DialogWorkTeamClosed goes out, so a listener that opens the editor again
    // does not meet the one being destroyed.
    DialogWorkTeamHandler::Instance().Forget(this);
    PublishEvent(new ReleaseEmployeeCataloqueEvent);
    PublishEvent(new DialogWorkTeamClosed(saved_));
}

void DialogWorkTeam::LoadTaskType()
{
    if (!team_) return;
    // A text that differs from the one shown counts as an edit, as typing it would.
    ShowTexts(team_->GetTitle(), team_->GetInitials(), true);
    competencePage_->SetTaskType(team_);
    employeePage_->SetTaskType(team_);
    SelectName();
}

void DialogWorkTeam::OnWorkTeamDirty(WorkTeamDirtyEvent*)
{
    MarkModified();
}

int DialogWorkTeam::ApplyChanges()
{
    CWaitCursor wait;
    if (!team_) return 0;
    // Refused texts end the call before the work team or its pages are touched.
    if (!ReadTexts()) return 0;
    // Must come before the first setter: everything below changes the work team before the
    // database has accepted it.
    const TaskTypeSnapshot before(*team_);
    team_->SetTitle(Name().c_str());
    team_->SetInitials(ShortName().c_str());
    competencePage_->Apply();
    employeePage_->Apply();
    // Has to exist before the write in order to notice a failure during it.
    StorageFailureScope failure;
    // An id of 0 means not stored yet, so the work team is inserted; one with id 7 is updated.
    int code = team_->GetId() != 0 ? UpdateTaskType(*team_) : InsertTaskType(*team_);
    // A write can return 0 although a failure was recorded; the recorded code then replaces the 0,
    // so the branch below is taken.
    if (code == 0 && failure.Failed()) code = failure.Code();
    if (code != 0) {
        // modified_ stays as it is on this path, so the edits still count as unsaved.
        before.Restore(*team_);
        ReportWriteFailure("work team", "stored");
        return 0;
    }
    // The rows now stand for the stored requirements: a second Apply makes and releases nothing
    // again.
    competencePage_->SetTaskType(team_);
    // Sent only after the store has succeeded, so listeners do not pick up values that Restore
    // would take back.
    PublishEvent(new TaskAttributesChangedEvent(team_));
    modified_ = 0;
    return 1;
}

int DialogWorkTeam::HoldsCompetence(const Qualification* competence) const
{
    return competences_->HoldsCompetence(competence);
}
