/*
 * Runs the window in which competences are created, changed and deleted. Selecting a row or
 * pressing New sets current_, whose texts go through the buffers into the edit fields; Submit
 * brings them back, writes the table and only then updates the catalogue. Typing sets modified_,
 * which enables Submit and Reset. The catalogue owns listed competences and the window owns a new
 * one, so current_ is to be let go through DiscardEdit before it is pointed elsewhere.
 * UpdateControls must follow each change of selection, fold, current_ or modified_.
 */
#include "catalogues/competences/DialogCompetenceCataloque.h"

#include "app/CatalogueEvents.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/ModeLessDialogEmployee.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/UsageChecks.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/DDX_String.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

#include <string>

namespace
{
using D = DialogCompetenceCataloque;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
// Laid out at the expanded size. The order of the controls is the tab order. LBS_NOTIFY is what
// makes the list box report selection changes, and without LBS_SORT the rows stay in the order
// they are added.
const DialogTemplate catalogue{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Competence Catalogue",
    0,
    0,
    332,
    186,
    "MS Sans Serif",
    8,
    {{D::TextHeaderId, "STATIC", "Competence", label, 7, 7, 106, 8},
     {D::AbbreviationHeaderId, "STATIC", "Abbr.", label, 115, 7, 45, 8},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      17, 153, 120},
     {D::NewId, "BUTTON", "&New", tab | WS_GROUP, 7, 142, 50, 14},
     {D::EditId, "BUTTON", "&Edit", tab, 59, 142, 50, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 111, 142, 50, 14},
     {D::VerticalSeparatorId, "STATIC", "", WS_VISIBLE | SS_ETCHEDVERT, 166, 7, 1, 149},
     {-1, "STATIC", "Competence", label, 174, 17, 150, 8},
     {D::TextId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 174, 27, 151, 14},
     {-1, "STATIC", "Abbr.", label, 174, 47, 150, 8},
     {D::AbbreviationId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL, 174, 57, 60, 14},
     {D::SubmitId, "BUTTON", "Submit", tab | BS_DEFPUSHBUTTON | WS_GROUP, 174, 80, 50, 14},
     {D::ResetId, "BUTTON", "Reset", tab, 228, 80, 50, 14},
     {-1, "STATIC", "Enter relevant competencies for your company.", label, 174, 104, 151, 20},
     {D::CollapseId, "BUTTON", "Collapse", tab, 275, 142, 50, 14},
     {D::HorizontalSeparatorId, "STATIC", "", WS_VISIBLE | SS_ETCHEDHORZ, 7, 161, 318, 1},
     {IDCANCEL, "BUTTON", "Close", tab | WS_GROUP, 221, 167, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 275, 167, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), catalogue);
}

// A competence dropped onto an open editor is held there before it is applied: by the employee
// editor, the work-team editor and every requirements dialog of a project activity.
bool HeldByAnOpenEditor(const Qualification* competence)
{
    // A null editor means that none is open. The first holder found ends the search.
    const ModeLessDialogEmployee* editor = DialogEmployeeHandler::Instance().GetEditor();
    if (editor && editor->ListsCompetence(competence)) return true;
    const ModeLessDialogWorkTeam* teamEditor = DialogWorkTeamHandler::Instance().GetEditor();
    if (teamEditor && teamEditor->HoldsCompetence(competence)) return true;
    return ProjectActivetyRequirementsDialog::AnyHoldsCompetence(competence);
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogCompetenceCataloque, CDialog)
    ON_COMMAND(DialogCompetenceCataloque::HelpId, OnHelp)
    ON_EN_CHANGE(DialogCompetenceCataloque::TextId, OnTextChanged)
    ON_EN_CHANGE(DialogCompetenceCataloque::AbbreviationId, OnTextChanged)
    ON_LBN_SELCHANGE(DialogCompetenceCataloque::ListId, CompetenceSelected)
    ON_BN_CLICKED(DialogCompetenceCataloque::NewId, New)
    ON_BN_CLICKED(DialogCompetenceCataloque::EditId, Edit)
    ON_BN_CLICKED(DialogCompetenceCataloque::DeleteId, Delete)
    ON_BN_CLICKED(DialogCompetenceCataloque::SubmitId, Submit)
    ON_BN_CLICKED(DialogCompetenceCataloque::CollapseId, Collapse)
    ON_BN_CLICKED(DialogCompetenceCataloque::ResetId, Reset)
END_MESSAGE_MAP()
// clang-format on

DialogCompetenceCataloque::DialogCompetenceCataloque(FloatingDialogServerBase* server,
                                                     const FloatingDialogRequest& request)
    : CDialog(Registered(), nullptr), FloatingDialog(server), list_(this)
{
    AddEntry(new TypedOnEventEntry<DialogCompetenceCataloque, ExpandCompetenceCataloqueEvent>(
        this, &DialogCompetenceCataloque::OnExpandEvent));
    // Create runs OnInitDialog, so the list is filled and the window collapsed before it is
    // placed. The template lacks WS_VISIBLE, so nothing shows until ShowWindow.
    if (!Create(nullptr)) return;
    if (request.Side() != 0) PlaceBeside(request);
    ShowWindow(SW_SHOW);
}

DialogCompetenceCataloque::~DialogCompetenceCataloque()
{
    // Does nothing after OnCancel, which has already cleared current_; it frees a new competence
    // when the window went another way.
    DiscardEdit();
}

BOOL DialogCompetenceCataloque::OnInitDialog()
{
    CDialog::OnInitDialog();
    list_.SubclassWindow(GetDlgItem(ListId));
    list_.SetRedrawFlag(0);
    // The rows are plain pointers to objects the catalogue owns, so a competence must leave the
    // list box before the catalogue lets it go.
    for (const auto& entry : *QualificationList)
        list_.AddObject(entry.second.get());
    list_.SetRedrawFlag(1);
    UpdateControls();
    // Measured while the window still has its full template size, hence before Collapse.
    fold_.Measure(*this, VerticalSeparatorId);
    Collapse();
    return TRUE;
}

void DialogCompetenceCataloque::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Valid until a check throws. The exception is passed on so that UpdateData fails and Submit
    // stops before it touches the competence.
    valid_ = 1;
    try {
        DDX_String(exchange, AbbreviationId, abbreviation_);
        // Each length check directly follows the exchange of its own field, because a failed check
        // returns the focus to the field exchanged last.
        DDV_TextLength(exchange, AbbreviationId, abbreviation_, 1, TextLimit);
        DDX_String(exchange, TextId, text_);
        DDV_TextLength(exchange, TextId, text_, 1, TextLimit);
    } catch (...) {
        valid_ = 0;
        throw;
    }
}

void DialogCompetenceCataloque::ActivateDialog(const FloatingDialogRequest& request)
{
    if (request.Side() != 0) PlaceBeside(request);
}

void DialogCompetenceCataloque::CloseDialog()
{
    OnCancel();
}

void DialogCompetenceCataloque::OnCancel()
{
    // Must precede DestroyWindow, which ends in PostNcDestroy deleting this object; no member may
    // be used after that call.
    DiscardEdit();
    DestroyWindow();
}

void DialogCompetenceCataloque::PostNcDestroy()
{
    DetachFromServer();
    // Requires an object made with new, and has to stay the last statement.
    delete this;
}

void DialogCompetenceCataloque::PlaceBeside(const FloatingDialogRequest& request)
{
    // Collapsed first, so that the placement works with the small size.
    Collapse();
    PlaceBesideAnchor(*this, request);
}

void DialogCompetenceCataloque::Expand()
{
    if (fold_.Unfold(*this)) UpdateControls();
}

void DialogCompetenceCataloque::Collapse()
{
    if (fold_.Fold(*this)) UpdateControls();
}

void DialogCompetenceCataloque::UpdateControls()
{
    const BOOL selected = list_.GetSelected() != nullptr;
    ::EnableWindow(GetDlgItem(EditId), selected);
    ::EnableWindow(GetDlgItem(DeleteId), selected);
    // The edit fields need both an open editor and a competence to edit. Submit and Reset depend
    // on modified_ alone, so after New they stay disabled until something is typed.
    const BOOL editing = fold_.IsExpanded() && current_;
    ::EnableWindow(GetDlgItem(TextId), editing);
    ::EnableWindow(GetDlgItem(AbbreviationId), editing);
    ::EnableWindow(GetDlgItem(SubmitId), modified_ != 0);
    ::EnableWindow(GetDlgItem(ResetId), modified_ != 0);
    ::EnableWindow(GetDlgItem(CollapseId), fold_.IsExpanded() != 0);
}

bool DialogCompetenceCataloque::IsListed(const Qualification* competence)
{
    // Looks up by key but compares the pointer, so a new competence is not taken for a listed one
    // that has the same key. A listed competence must keep its sequence and id, or it is no longer
    // found here.
    return QualificationList->Find(Row<Qualification>(competence->GetSequence(), competence->GetId())) ==
           competence;
}

void DialogCompetenceCataloque::DiscardEdit()
{
    // Only a competence that never reached the catalogue is deleted. IsListed reads the object, so
    // current_ must still be alive here.
    if (current_ && !IsListed(current_)) delete current_;
    current_ = nullptr;
    modified_ = 0;
}

void DialogCompetenceCataloque::TakeCurrentIntoBuffers()
{
    text_ = current_ ? current_->GetTextString() : SimpleString();
    abbreviation_ = current_ ? current_->GetInitialsString() : SimpleString();
}

void DialogCompetenceCataloque::ShowBuffers()
{
    // Filling the edit fields raises the same change notification as typing. While the counter is
    // above zero OnTextChanged ignores it; otherwise merely selecting a row would enable Submit.
    ++showing_;
    UpdateData(FALSE);
    --showing_;
}

void DialogCompetenceCataloque::OnTextChanged()
{
    if (showing_) return;
    modified_ = 1;
    UpdateControls();
}

void DialogCompetenceCataloque::CompetenceSelected()
{
    // Comes before current_ is replaced, or a new competence not yet submitted would leak.
    DiscardEdit();
    current_ = list_.GetSelected();
    TakeCurrentIntoBuffers();
    ShowBuffers();
    UpdateControls();
}

void DialogCompetenceCataloque::Edit()
{
    Expand();
    // Expand updates the controls only when the fold changes; this covers a window that was
    // already open. The text field must be enabled before it can take the focus.
    UpdateControls();
    GotoDlgCtrl(GetDlgItem(TextId));
}

void DialogCompetenceCataloque::New()
{
    Expand();
    DiscardEdit();
    list_.ClearSelection();
    // Owned by this window until Submit puts it into the catalogue.
    current_ = new Qualification(0);
    TakeCurrentIntoBuffers();
    ShowBuffers();
    UpdateControls();
    GotoDlgCtrl(GetDlgItem(TextId));
}

void DialogCompetenceCataloque::Submit()
{
    if (!current_) return;
    CWaitCursor wait;
    if (!UpdateData(TRUE)) return;
    // The competence is changed before it is written, so the old texts are kept to undo that when
    // the write fails. The edit fields and modified_ are left alone then, and the user can submit
    // again.
    const SimpleString oldText = current_->GetTextString();
    const SimpleString oldAbbreviation = current_->GetInitialsString();
    current_->SetText(text_.Chars());
    current_->SetInitials(abbreviation_.Chars());
    if (IsListed(current_)) {
        StorageFailureScope failure;
        // Two signs of failure are tested: the returned code and a failure noted by the scope
        // while the write ran.
        if (UpdateQualification(*current_) != 0 || failure.Failed()) {
            current_->SetText(oldText.Chars());
            current_->SetInitials(oldAbbreviation.Chars());
            ReportWriteFailure("competence", "stored");
            return;
        }
    } else {
        // The new competence gets the highest sequence plus one: 3, 7 and 5 give 8, and an empty
        // catalogue gives 1.
        int last = 0;
        for (const auto& entry : *QualificationList)
            if (entry.second->GetSequence() > last) last = entry.second->GetSequence();
        current_->SetSequence(last + 1);
        StorageFailureScope failure;
        if (InsertQualification(*current_) != 0 || failure.Failed()) {
            // Back to the state of a new competence, so the next Submit takes the insert path
            // again with a fresh sequence.
            current_->SetId(0);
            current_->SetSequence(0);
            current_->SetText(oldText.Chars());
            current_->SetInitials(oldAbbreviation.Chars());
            ReportWriteFailure("competence", "stored");
            return;
        }
        list_.AddObject(current_);
        list_.Select(current_);
        // The key uses the id and sequence as they stand after the successful insert. From here on
        // the catalogue owns the object and DiscardEdit no longer deletes it.
        QualificationList->Insert(Row<Qualification>(current_->GetSequence(), current_->GetId()), current_);
    }
    // The rows point at the competences themselves, so a repaint is enough to show the changed
    // texts.
    list_.InvalidateBox();
    modified_ = 0;
    UpdateControls();
}

void DialogCompetenceCataloque::Reset()
{
    // After a failed Submit this brings back the earlier texts, since Submit has restored them in
    // current_.
    TakeCurrentIntoBuffers();
    ShowBuffers();
    modified_ = 0;
    UpdateControls();
}

void DialogCompetenceCataloque::Delete()
{
    Qualification* competence = list_.GetSelected();
    if (!competence) return;
    // Brings the editor in line with the row about to be deleted, so that current_ is this
    // competence from here on.
    if (competence != current_) CompetenceSelected();
    // Open editors and the use count are asked first; IsQualificationUnused runs only when both
    // find no use.
    if (HeldByAnOpenEditor(competence) || competence->GetUseCount() != 0 ||
        !IsQualificationUnused(*competence)) {
        const std::string text = std::string(competence->GetText()) + " is in use.";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    CWaitCursor wait;
    StorageFailureScope failure;
    if (DeleteQualification(*competence) != 0 || failure.Failed()) {
        ReportWriteFailure("competence", "deleted");
        return;
    }
    list_.Remove(competence);
    // Cleared before the catalogue lets go of the object, so that current_ never points at a
    // removed competence. The arguments of Remove are the last use of the pointer; afterwards
    // current_ takes whatever row is selected now, or null.
    current_ = nullptr;
    QualificationList->Remove(Row<Qualification>(competence->GetSequence(), competence->GetId()));
    current_ = list_.GetSelected();
    TakeCurrentIntoBuffers();
    ShowBuffers();
    modified_ = 0;
    UpdateControls();
}

void DialogCompetenceCataloque::OnHelp()
{
    // The help topic follows the fold: 94 when expanded, 93 when collapsed.
    if (CWinApp* app = AfxGetApp()) app->WinHelp(fold_.IsExpanded() ? 94 : 93, HELP_CONTEXTPOPUP);
}
