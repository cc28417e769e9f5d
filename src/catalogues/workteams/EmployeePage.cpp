/*
 * Edits a work team's preferred employees directly as list rows, without a handle per row. Fill
 * shows the current members, and Apply rebuilds the member list from the rows, so applying twice
 * gives the same result. Changes on the page go out as a WorkTeamDirtyEvent, and the catalogue
 * button sends an event too, so the page calls neither the editor nor the catalogue.
 */
#include "catalogues/workteams/EmployeePage.h"

#include "app/CatalogueEvents.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/workteams/TaskTeamOnDroppedAction.h"
#include "catalogues/workteams/WorkTeamDirtyEvent.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
using P = EmployeePage;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// The two header statics lack WS_VISIBLE and are not drawn; shown, they would lie over the
// explanation, which covers the same area. They span 7 to 25 and 29 to 123 dialog units across.
const DialogTemplate employees{
    WS_POPUP | WS_CAPTION,
    "Preferred employees",
    0,
    0,
    200,
    195,
    "MS Sans Serif",
    8,
    {{-1, "STATIC",
      "Normaly employees are allocated to workteams according to competences.\nIf only a distinct set of "
      "employees can participate in the workteam, you may list them here.",
      WS_VISIBLE | SS_LEFT, 7, 7, 186, 34},
     {PreferredListBox::CompetenceHeaderId, "STATIC", "", WS_DISABLED, 7, 9, 18, 8},
     {PreferredListBox::NameHeaderId, "STATIC", "", WS_DISABLED, 29, 8, 94, 8},
     {P::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      46, 134, 96},
     {P::RemoveId, "BUTTON", "Remove", tab, 146, 46, 50, 14},
     {-1, "STATIC", "Open the Employee Catalogue and drag employees onto the list. ", WS_VISIBLE | SS_LEFT, 7,
      148, 186, 18},
     {P::CatalogueId, "BUTTON", "Open employee cataloque...", tab, 7, 172, 130, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(P::TemplateId), employees);
}
} // namespace

void TaskTeamOnDroppedAction::Dropped()
{
    page_->ListChanged();
}

// clang-format off
BEGIN_MESSAGE_MAP(EmployeePage, CPropertyPage)
    ON_LBN_SELCHANGE(EmployeePage::ListId, OnSelectionChanged)
    ON_BN_CLICKED(EmployeePage::RemoveId, OnRemove)
    ON_BN_CLICKED(EmployeePage::CatalogueId, OnOpenCatalogue)
END_MESSAGE_MAP()
// clang-format on

EmployeePage::EmployeePage()
    : CatalogueListPage(Registered(), CaptionId, RemoveId, std::make_unique<TaskTeamOnDroppedAction>(this))
{
}

EmployeePage::~EmployeePage() = default;

void EmployeePage::SetTaskType(TaskType* team)
{
    SetSubject(team);
}

void EmployeePage::Fill()
{
    // Without a work team the page is given an empty list, so a null subject is not read.
    ShowRows(GetSubject() ? GetSubject()->GetMembers() : TaskType::MemberList{});
}

void EmployeePage::Apply()
{
    // A page never shown holds no rows: the members stay.
    if (!IsInitialised() || !GetSubject()) return;
    PreferredListBox& list = GetList();
    // A reference into the work team itself, so changes land there at once; the editor's snapshot
    // puts the old members back if the write fails.
    TaskType::MemberList& members = GetSubject()->GetMembers();
    // Rebuilt from nothing, so removals and row order both carry over: with B removed from A, B, C
    // the members become A, C.
    members.clear();
    for (int row = 0; row < list.GetRowCount(); ++row) {
        list.SelectAt(row);
        members.push_back(list.At(row));
    }
    // The loop has moved the selection, so the Remove button is brought up to date.
    UpdateRemove();
}

void EmployeePage::PublishDirty()
{
    PublishEvent(new WorkTeamDirtyEvent);
}

void EmployeePage::OnOpenCatalogue()
{
    PublishEvent(new ActivateEmployeeCataloqueEvent(RequestBeside(*this, 2, 20)));
}
