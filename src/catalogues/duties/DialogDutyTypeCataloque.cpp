/*
 * Runs the window in which duty types are listed, edited, stored and deleted, and from which they
 * are stamped or drawn into a plan. A selection goes through OnListSelChange into edited_, whose
 * values LoadEditor puts into the fields; typing changes only the buffered members until OnSubmit
 * takes them over and stores them. Stamping and the pen are steered by published events, and
 * switching one on by its button switches the other off. While showing_ is above zero, changes
 * made by the code are not taken for the user's.
 */
#include "catalogues/duties/DialogDutyTypeCataloque.h"

#include "app/DutyTemplateWindowRegistry.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/duties/DeselectVagtTypeEvent.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "catalogues/duties/SelectVagtTypeEvent.h"
#include "controls/TimeExchange.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/DutyTypeUse.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "db/catalogues/DutyTypeStore.h"
#include "db/catalogues/UsageChecks.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/ReportWriteFailure.h"
#include "graphics/gestures/DutyModeManager.h"
#include "interaction/stamping/StampProtocol.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"
#include "views/planview/VagtStamperModeEvent.h"
#include "views/planview/VagtStamperState.h"

#include <memory>

namespace
{
using D = DialogDutyTypeCataloque;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
// The stamp and pen are check boxes that look like buttons where the platform draws them so; here
// they carry their names instead of pictures.
constexpr DWORD toggle = tab | BS_AUTOCHECKBOX;
// The list half ends at x 183 and the editor starts at 197; OnInitDialog measures the fold by the
// separator between them. Netto stays disabled, since its value is computed.
const DialogTemplate catalogue{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Duty types",
    0,
    0,
    397,
    158,
    "MS Sans Serif",
    8,
    {{DutyTypeListBox::TitleHeaderId, "STATIC", "", SS_LEFT, 7, 7, 46, 8},
     {DutyTypeListBox::FromHeaderId, "STATIC", "From", label, 55, 7, 30, 8},
     {DutyTypeListBox::ToHeaderId, "STATIC", "To", label, 87, 7, 30, 8},
     {DutyTypeListBox::BreakHeaderId, "STATIC", "Break", label, 119, 7, 30, 8},
     {DutyTypeListBox::NettoHeaderId, "STATIC", "Netto", label, 151, 7, 30, 8},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      17, 176, 88},
     {D::StampId, "BUTTON", "Stamp", toggle | WS_GROUP, 7, 111, 34, 14},
     {D::PenId, "BUTTON", "Pen", toggle, 43, 111, 30, 14},
     {D::NewId, "BUTTON", "&New", tab | WS_GROUP, 75, 111, 34, 14},
     {D::EditId, "BUTTON", "&Edit", tab, 111, 111, 34, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 147, 111, 36, 14},
     {D::VerticalSeparatorId, "STATIC", "", WS_VISIBLE | SS_ETCHEDVERT, 190, 7, 1, 118},
     {-1, "STATIC", "Title", label, 197, 17, 190, 8},
     {D::TitleId, "EDIT", "", edit | WS_GROUP, 197, 27, 190, 14},
     {-1, "STATIC", "From", label, 197, 47, 44, 8},
     {-1, "STATIC", "To", label, 245, 47, 44, 8},
     {-1, "STATIC", "Break", label, 293, 47, 44, 8},
     {-1, "STATIC", "Netto", label, 341, 47, 46, 8},
     {D::FromId, "EDIT", "", edit, 197, 57, 44, 14},
     {D::ToId, "EDIT", "", edit, 245, 57, 44, 14},
     {D::BreakId, "EDIT", "", edit, 293, 57, 44, 14},
     {D::NettoId, "EDIT", "", edit | WS_DISABLED, 341, 57, 46, 14},
     {D::SubmitId, "BUTTON", "&Submit", tab | BS_DEFPUSHBUTTON | WS_GROUP, 197, 80, 50, 14},
     {D::ResetId, "BUTTON", "&Reset", tab, 251, 80, 50, 14},
     {D::CollapseId, "BUTTON", "Collapse", tab, 337, 111, 50, 14},
     {D::HorizontalSeparatorId, "STATIC", "", WS_VISIBLE | SS_ETCHEDHORZ, 7, 131, 380, 1},
     {IDCANCEL, "BUTTON", "&Close", tab | WS_GROUP, 283, 137, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 337, 137, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), catalogue);
}

TimeSpan Minutes(int minutes)
{
    return TimeSpan(0, 0, minutes, 0);
}

// A duty type stores its period and net working time but not its break, so the break is what is
// left over: 22:00 to 30:00 is 480 minutes, less 450 of work gives 30.
int BreakMinutes(const VagtType& dutyType)
{
    const Range<TimeSpan>& period = dutyType.GetPeriod();
    return (period.To() - period.From()).GetMinutes() - dutyType.GetWorkTime().GetMinutes();
}

// A duty type's stored values, kept so that a refused write can be taken back.
struct DutyTypeValues {
    std::string title;
    Range<TimeSpan> period;
    TimeSpan workTime;
    int id;

    explicit DutyTypeValues(const VagtType& dutyType)
        : title(dutyType.GetTitle()), period(dutyType.GetPeriod()), workTime(dutyType.GetWorkTime()),
          id(dutyType.GetId())
    {
    }
    // The id goes back as well, so an insert that set one and then failed leaves no trace of it in
    // the object.
    void Restore(VagtType& dutyType) const
    {
        dutyType.SetTitle(title.c_str());
        dutyType.SetPeriod(period);
        dutyType.SetWorkTime(workTime);
        dutyType.SetId(id);
    }
};

template <class TimeT> bool HasDutyOfType(const PlanSchema<Resource, Task, TimeT>& duties, int dutyTypeId)
{
    return duties.GetDutyTypeUse()->Uses(dutyTypeId);
}

// The duties in memory, saved or not: the open plan's and those of the open duty templates, on
// their rows or held by their histories, from where an undo or a redo would bring them back.
bool OpenDutiesUse(const VagtType& dutyType)
{
    const int id = dutyType.GetId();
    // Id 0 is taken as used by no duty, and no plan is searched.
    if (id == 0) return false;
    if (ActualPlan* plan = GetActualPlan(); plan && HasDutyOfType(plan->GetDutySchema(), id)) return true;
    for (PlanInstance* shown : GetDutyTemplateWindowRegistry().GetPlans())
        if (DutyTemplatePlan* dutyTemplate = AsDutyTemplatePlan(shown);
            dutyTemplate && HasDutyOfType(dutyTemplate->GetDutySchema(), id))
            return true;
    return false;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogDutyTypeCataloque, CDialog)
    ON_LBN_SELCHANGE(DialogDutyTypeCataloque::ListId, OnListSelChange)
    ON_BN_CLICKED(DialogDutyTypeCataloque::StampId, OnStampClicked)
    ON_BN_CLICKED(DialogDutyTypeCataloque::PenId, OnPenClicked)
    ON_BN_CLICKED(DialogDutyTypeCataloque::NewId, OnNew)
    ON_BN_CLICKED(DialogDutyTypeCataloque::EditId, OnEdit)
    ON_BN_CLICKED(DialogDutyTypeCataloque::DeleteId, OnDelete)
    ON_EN_CHANGE(DialogDutyTypeCataloque::TitleId, OnEditChange)
    ON_EN_CHANGE(DialogDutyTypeCataloque::FromId, OnEditChange)
    ON_EN_CHANGE(DialogDutyTypeCataloque::ToId, OnEditChange)
    ON_EN_CHANGE(DialogDutyTypeCataloque::BreakId, OnEditChange)
    ON_BN_CLICKED(DialogDutyTypeCataloque::SubmitId, OnSubmit)
    ON_BN_CLICKED(DialogDutyTypeCataloque::ResetId, OnReset)
    ON_BN_CLICKED(DialogDutyTypeCataloque::CollapseId, Collapse)
    ON_BN_CLICKED(DialogDutyTypeCataloque::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

// The to field takes hours past midnight: a duty that ends on the next day is entered as it is
// stored, e.g. 30:00 for 06:00 the next morning.
DialogDutyTypeCataloque::DialogDutyTypeCataloque(FloatingDialogServerBase* server,
                                                 const FloatingDialogRequest&)
    : CDialog(Registered(), nullptr), FloatingDialog(server), list_(this), toEdit_(1), nettoEdit_(1)
{
    // The columns come before Create, because WM_INITDIALOG arrives inside Create and OnInitDialog
    // then fills the list at once.
    list_.AddColumns();
    AddEntry(new TypedOnEventEntry<D, VagtStamperModeEvent>(this, &D::OnStamperMode));
    if (!Create(nullptr)) return;
    ShowWindow(SW_SHOW);
}

DialogDutyTypeCataloque::~DialogDutyTypeCataloque()
{
    DiscardEdit();
}

BOOL DialogDutyTypeCataloque::OnInitDialog()
{
    // The base class moves the empty members into the fields, which sends change notifications;
    // the raised showing_ keeps OnEditChange from taking them for an edit.
    ++showing_;
    CDialog::OnInitDialog();
    --showing_;
    list_.SubclassWindow(GetDlgItem(ListId));
    list_.FillFromCatalogue();
    UpdateControls();
    // The framework's centring, at the full size, before the editor half folds away.
    CenterWindow();
    // The fold is measured while the window still has its full size, so Collapse has to come after
    // it.
    fold_.Measure(*this, VerticalSeparatorId);
    Collapse();
    return TRUE;
}

void DialogDutyTypeCataloque::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, StampId, stamp_);
    DDX_Control(exchange, PenId, pen_);
    DDX_Control(exchange, FromId, fromEdit_);
    DDX_Control(exchange, ToId, toEdit_);
    DDX_Control(exchange, BreakId, breakEdit_);
    DDX_Control(exchange, NettoId, nettoEdit_);
    // Assumed good until a transfer or check throws; the handler notes the failure for OnSubmit
    // and throws on, so the framework still handles it.
    exchangeSucceeded_ = 1;
    try {
        DDX_Text(exchange, TitleId, title_);
        // Despite its name, the flag turns off the time checks too. OnEditChange sets it so that
        // half-typed input raises no message; on Submit the checks run, and the title needs 1 to
        // 50 characters.
        if (!skipTitleCheck_) DDV_TextLength(exchange, TitleId, title_, 1, TitleLimit);
        DDX_Time(exchange, FromId, from_);
        if (!skipTitleCheck_) DDV_Time(exchange, FromId, from_);
        DDX_Time(exchange, ToId, to_);
        if (!skipTitleCheck_) DDV_Time(exchange, ToId, to_);
        DDX_Time(exchange, BreakId, break_);
        if (!skipTitleCheck_) DDV_Time(exchange, BreakId, break_);
    } catch (...) {
        exchangeSucceeded_ = 0;
        throw;
    }
}

void DialogDutyTypeCataloque::ActivateDialog(const FloatingDialogRequest&)
{
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Closing through the server takes the same path as the Close button, so stamping and the pen end
// here too.
void DialogDutyTypeCataloque::CloseDialog()
{
    OnCancel();
}

void DialogDutyTypeCataloque::OnCancel()
{
    // The edit is dropped while the list window still exists, since DiscardEdit asks the list
    // whether edited_ has a row. Both events go out before DestroyWindow, which leads to
    // PostNcDestroy deleting this object; no member may be used after it.
    DiscardEdit();
    PublishEvent(new DeselectVagtTypeEvent);
    PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
    DestroyWindow();
}

// The stamper source goes with the object and tells the stampers still registered.
void DialogDutyTypeCataloque::PostNcDestroy()
{
    DetachFromServer();
    delete this;
}

void DialogDutyTypeCataloque::ProtocolStarted()
{
    // SetCheck sends no click, so OnStampClicked does not run and no second select event goes out.
    if (!IsChecked(stamp_)) stamp_.SetCheck(BST_CHECKED);
}

void DialogDutyTypeCataloque::ProtocolEnded()
{
    if (stamp_.GetSafeHwnd()) stamp_.SetCheck(BST_UNCHECKED);
}

void DialogDutyTypeCataloque::UpdateControls()
{
    // A new, unsaved duty type has no row, and OnNew clears the selection, so these four buttons
    // are off until Submit has listed it.
    const BOOL selected = list_.GetSelected() != nullptr;
    for (const int id : {StampId, PenId, EditId, DeleteId})
        ::EnableWindow(GetDlgItem(id), selected);
    ::EnableWindow(GetDlgItem(TitleId), fold_.IsExpanded() != 0);
    ::EnableWindow(GetDlgItem(CollapseId), fold_.IsExpanded() != 0);
    const BOOL editing = fold_.IsExpanded() && edited_;
    for (const int id : {FromId, ToId, BreakId})
        ::EnableWindow(GetDlgItem(id), editing);
    // Without a duty type in the editor there is nothing to store or restore.
    const BOOL pending = modified_ && edited_;
    ::EnableWindow(GetDlgItem(SubmitId), pending);
    ::EnableWindow(GetDlgItem(ResetId), pending);
}

void DialogDutyTypeCataloque::Expand()
{
    if (fold_.Unfold(*this)) UpdateControls();
}

// Folding keeps edited_ and modified_, so an unsaved edit is still there when the editor is opened
// again.
void DialogDutyTypeCataloque::Collapse()
{
    if (fold_.Fold(*this)) UpdateControls();
}

// Ownership decides: a listed duty type belongs to the catalogue and is only let go, while a new
// one without a row belongs to this window and is deleted.
void DialogDutyTypeCataloque::DiscardEdit()
{
    if (edited_ && !(list_.GetSafeHwnd() && list_.ContainsType(edited_))) delete edited_;
    edited_ = nullptr;
    modified_ = 0;
}

void DialogDutyTypeCataloque::ShowMembers()
{
    // A counter rather than a flag, so that raises may nest; above zero, OnListSelChange and
    // OnEditChange return at once.
    ++showing_;
    UpdateData(FALSE);
    --showing_;
}

void DialogDutyTypeCataloque::ShowNetto(int minutes)
{
    ++showing_;
    nettoEdit_.SetTime(Minutes(minutes));
    --showing_;
}

void DialogDutyTypeCataloque::LoadEditor(const VagtType& dutyType)
{
    title_ = dutyType.GetTitle();
    from_ = dutyType.GetPeriod().From();
    to_ = dutyType.GetPeriod().To();
    break_ = Minutes(BreakMinutes(dutyType));
    ShowMembers();
    ShowNetto(dutyType.GetWorkTime().GetMinutes());
}

void DialogDutyTypeCataloque::ClearEditor()
{
    title_.clear();
    from_ = to_ = break_ = TimeSpan();
    ShowMembers();
    ShowNetto(0);
}

// DutyTypeListBox::ContextMenu calls this too, so a right click also drops an unsaved edit and
// reloads the selected duty type.
void DialogDutyTypeCataloque::OnListSelChange()
{
    if (showing_) return;
    DiscardEdit();
    edited_ = list_.GetSelected();
    if (edited_) LoadEditor(*edited_);
    if (IsChecked(stamp_)) {
        // The running stamping is ended first, then started again with the newly selected duty
        // type.
        PublishEvent(new DeselectVagtTypeEvent);
        PublishEvent(new SelectVagtTypeEvent(list_.GetSelected(), &stamperSource_));
    }
    PublishEvent(new DutyPlanEditModeEvent(IsChecked(pen_) ? 1 : 0, list_.GetSelected()));
    UpdateControls();
}

void DialogDutyTypeCataloque::OnNew()
{
    Expand();
    DiscardEdit();
    list_.ClearSelection();
    // Owned by this window until OnSubmit hands it to the catalogue. DiscardEdit has set modified_
    // to 0, so Submit stays disabled until something is typed.
    edited_ = new VagtType(0, 0, Range<TimeSpan>(TimeSpan(), TimeSpan()), TimeSpan(), "", 0);
    LoadEditor(*edited_);
    UpdateControls();
    GotoDlgCtrl(GetDlgItem(TitleId));
}

// The selection has already loaded the editor, so nothing is reloaded and text typed earlier
// stays.
void DialogDutyTypeCataloque::OnEdit()
{
    Expand();
    UpdateControls();
    GotoDlgCtrl(GetDlgItem(TitleId));
}

// Reads the fields without checks, so the net time follows the typing: 22:00 to 30:00 with a break
// of 0:30 gives 480 - 30 = 450 minutes, 7:30. The result can be negative here; CheckTimes refuses
// such times on Submit.
void DialogDutyTypeCataloque::OnEditChange()
{
    if (showing_) return;
    skipTitleCheck_ = 1;
    UpdateData(TRUE);
    skipTitleCheck_ = 0;
    ShowNetto((to_ - from_).GetMinutes() - break_.GetMinutes());
    modified_ = 1;
    UpdateControls();
}

bool DialogDutyTypeCataloque::CheckTimes()
{
    std::string refusal;
    // Tested first, because a negative length would make even a zero break look too long. Equal
    // times pass, and so does a break as long as the duty: 08:00 to 16:00 with 8:00 compares 480 >
    // 480.
    if (to_.GetMinutes() < from_.GetMinutes())
        refusal = title_ + " ends before it starts.";
    else if (break_.GetMinutes() > (to_ - from_).GetMinutes())
        refusal = "The break of " + title_ + " is longer than the duty.";
    if (refusal.empty()) return true;
    AfxMessageBox(refusal.c_str(), MB_ICONEXCLAMATION | MB_OK, 0);
    GotoDlgCtrl(GetDlgItem(refusal[0] == 'T' ? BreakId : ToId));
    return false;
}

void DialogDutyTypeCataloque::OnSubmit()
{
    if (!edited_) return;
    CWaitCursor wait;
    if (!UpdateData(TRUE) || !exchangeSucceeded_) return;
    if (!CheckTimes()) return;
    VagtType& dutyType = *edited_;
    // Taken before the setters run: a listed object is the very one the list and catalogue hold,
    // so a refused write has to be undone in place.
    const DutyTypeValues before(dutyType);
    dutyType.SetTitle(title_.c_str());
    dutyType.SetPeriod(Range<TimeSpan>(from_, to_));
    dutyType.SetWorkTime(Minutes((to_ - from_).GetMinutes() - break_.GetMinutes()));
    const bool listed = list_.ContainsType(&dutyType) != 0;
    StorageFailureScope failure;
    const int code = listed ? UpdateDutyType(dutyType) : InsertDutyType(dutyType);
    // A nonzero code or a failure noted by the scope counts as a refused write. The typed text and
    // modified_ stay, so Submit can be tried again.
    if (code != 0 || failure.Failed()) {
        before.Restore(dutyType);
        ReportWriteFailure("duty type", "stored");
        return;
    }
    if (!listed) {
        list_.AddObject(&dutyType);
        ++showing_;
        list_.Select(&dutyType);
        --showing_;
        // The catalogue takes ownership here. The key is built after the insert, so an id given by
        // it is included.
        VagtTypeList->Insert(Row<VagtType>(dutyType.GetSequence(), dutyType.GetId()), &dutyType);
    }
    list_.InvalidateBox();
    modified_ = 0;
    UpdateControls();
}

void DialogDutyTypeCataloque::OnReset()
{
    if (!edited_) return;
    LoadEditor(*edited_);
    modified_ = 0;
    UpdateControls();
}

// Asks the stamp button and the registered stampers, then the pen button and the pen mode, then
// the duties in memory; IsDutyTypeUnused is reached only if these all say no. Stampers and pen are
// matched by address, duties in memory by id.
bool DialogDutyTypeCataloque::IsInUse(const VagtType& dutyType)
{
    if (IsChecked(stamp_) && list_.GetSelected() == &dutyType) return true;
    for (VagtStamperSourceClient* client : stamperSource_.GetClients()) {
        auto* state = dynamic_cast<VagtStamperState*>(client);
        if (state && state->GetVagtType() == &dutyType) return true;
    }
    if (IsChecked(pen_) && list_.GetSelected() == &dutyType) return true;
    if (IsDutyPenModeOn() && GetDutyPenType() == &dutyType) return true;
    return OpenDutiesUse(dutyType) || !IsDutyTypeUnused(dutyType);
}

void DialogDutyTypeCataloque::OnDelete()
{
    VagtType* dutyType = edited_;
    // A new duty type that was never submitted has no row and nothing stored, so there is nothing
    // to delete.
    if (!dutyType || !list_.ContainsType(dutyType)) return;
    if (IsInUse(*dutyType)) {
        const std::string text = std::string(dutyType->GetTitle()) + " is in use.";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION | MB_OK, 0);
        return;
    }
    CWaitCursor wait;
    StorageFailureScope failure;
    // The stored row goes first: list and catalogue change only once this has succeeded, so a
    // failure leaves both as they were.
    if (DeleteDutyType(*dutyType) != 0 || failure.Failed()) {
        ReportWriteFailure("duty type", "deleted");
        return;
    }
    // The row goes while the object is still alive, so the list is not left pointing at a freed
    // duty type.
    ++showing_;
    list_.Remove(dutyType);
    --showing_;
    // The catalogue owns the duty type: it goes when this ends.
    const std::unique_ptr<VagtType> removed =
        VagtTypeList->Remove(Row<VagtType>(dutyType->GetSequence(), dutyType->GetId()));
    edited_ = list_.GetSelected();
    // The pen keeps the duty type of the selection; the deleted one must not stay there.
    PublishEvent(new DutyPlanEditModeEvent(IsChecked(pen_) ? 1 : 0, edited_));
    if (edited_)
        LoadEditor(*edited_);
    else
        ClearEditor();
    UpdateControls();
}

void DialogDutyTypeCataloque::OnStampClicked()
{
    // Stamp and pen exclude each other. SetCheck sends no click, so the pen's end has to be
    // published here, and it goes out before stamping starts.
    if (IsChecked(stamp_)) {
        if (IsChecked(pen_)) {
            pen_.SetCheck(BST_UNCHECKED);
            PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
        }
        PublishEvent(new SelectVagtTypeEvent(list_.GetSelected(), &stamperSource_));
    } else {
        PublishEvent(new DeselectVagtTypeEvent);
    }
}

void DialogDutyTypeCataloque::OnPenClicked()
{
    if (IsChecked(pen_) && IsChecked(stamp_)) {
        stamp_.SetCheck(BST_UNCHECKED);
        PublishEvent(new DeselectVagtTypeEvent);
    }
    PublishEvent(new DutyPlanEditModeEvent(IsChecked(pen_) ? 1 : 0, list_.GetSelected()));
}

void DialogDutyTypeCataloque::OnStamperMode(VagtStamperModeEvent* event)
{
    // Registering lets ProtocolStarted and ProtocolEnded set the stamp button; an event without a
    // protocol only moves the selection.
    if (StampProtocol* protocol = event->GetProtocol()) protocol->Register(this);
    // The list follows the stamper here; the raised showing_ keeps OnListSelChange from answering
    // with stamp and pen events of its own.
    ++showing_;
    list_.Select(event->GetVagtType());
    --showing_;
    UpdateControls();
}

void DialogDutyTypeCataloque::OnHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(fold_.IsExpanded() ? ExpandedHelpTopic : CollapsedHelpTopic, HELP_CONTEXTPOPUP);
}
