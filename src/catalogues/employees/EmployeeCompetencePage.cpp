/*
 * Lays out the competence page and moves the employee's competences between the employee object
 * and the list box. Fill reads them into rows, the user then edits the rows alone, and Store
 * writes them back in one step. A drag or drop reaches the page through the dropped action, which
 * calls ListChanged. Until Store succeeds, the employee keeps the competences it had.
 */
#include "catalogues/employees/EmployeeCompetencePage.h"

#include "app/CatalogueEvents.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/employees/EmployeeCompetences.h"
#include "catalogues/employees/EmployeeDirtyEvent.h"
#include "catalogues/employees/EmployeeQualificationOnDroppedAction.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
using P = EmployeeCompetencePage;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// Static texts carry the id -1 because no code addresses them; the list and the buttons have ids
// of their own for the message map below.
const DialogTemplate competences{
    WS_POPUP | WS_CAPTION,
    "Competences",
    0,
    0,
    200,
    198,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Competences", WS_VISIBLE | SS_LEFT, 7, 7, 130, 8},
     {P::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      18, 130, 120},
     {P::RemoveId, "BUTTON", "Remove", tab, 143, 18, 50, 14},
     {-1, "STATIC", "Open the competence catalogue and drag competences onto the list.", WS_VISIBLE | SS_LEFT,
      7, 144, 186, 18},
     {P::CatalogueId, "BUTTON", "Open competence catalogue...", tab, 7, 170, 130, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(P::TemplateId), competences);
}
} // namespace

void EmployeeQualificationOnDroppedAction::Dropped()
{
    page_->ListChanged();
}

// clang-format off
BEGIN_MESSAGE_MAP(EmployeeCompetencePage, CPropertyPage)
    ON_LBN_SELCHANGE(EmployeeCompetencePage::ListId, OnSelectionChanged)
    ON_BN_CLICKED(EmployeeCompetencePage::RemoveId, OnRemove)
    ON_BN_CLICKED(EmployeeCompetencePage::CatalogueId, OnOpenCatalogue)
END_MESSAGE_MAP()
// clang-format on

EmployeeCompetencePage::EmployeeCompetencePage()
    : CatalogueListPage(Registered(), CaptionId, RemoveId,
                        std::make_unique<EmployeeQualificationOnDroppedAction>(this))
{
}

EmployeeCompetencePage::~EmployeeCompetencePage() = default;

void EmployeeCompetencePage::SetEmployee(Person* person)
{
    SetSubject(person);
}

void EmployeeCompetencePage::Fill()
{
    // With no employee set, an empty set of rows is shown.
    ShowRows(GetSubject() ? CompetencesOf(*GetSubject()) : std::vector<Qualification*>{});
}

int EmployeeCompetencePage::Lists(const Qualification* competence)
{
    // Compares addresses, so another object with the same text does not count as listed.
    for (int row = 0; row < GetList().GetRowCount(); ++row)
        if (GetList().At(row) == competence) return 1;
    return 0;
}

void EmployeeCompetencePage::PublishDirty()
{
    PublishEvent(new EmployeeDirtyEvent);
}

void EmployeeCompetencePage::OnOpenCatalogue()
{
    PublishEvent(new ActivateCompetenceCataloqueEvent(RequestBeside(*this, 1, 20)));
}

int EmployeeCompetencePage::Store()
{
    // A page never shown has nothing of its own to store.
    if (!IsInitialised() || !GetSubject()) return 1;
    EmployeeCompetenceListBox& list = GetList();
    // An empty list is refused before the employee is touched: the 0 returned tells the editor to
    // write nothing.
    if (list.GetRowCount() == 0) {
        AfxMessageBox("At least one competence must be listed.", MB_ICONEXCLAMATION, 0);
        return 0;
    }
    // Collected from the top row down, so the row order becomes the priority order stored.
    std::vector<Qualification*> rows;
    for (int row = 0; row < list.GetRowCount(); ++row)
        rows.push_back(list.At(row));
    SetCompetences(*GetSubject(), rows);
    return 1;
}
