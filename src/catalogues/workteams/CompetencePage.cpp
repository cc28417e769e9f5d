/*
 * Edits a work team's competence requirements through one handle per row. Dropping and removing
 * change only the handles; Apply then lets each handle write its own result into the work team.
 * The drop action takes the work team from the page and reports back through ListChanged. Changes
 * go out as a WorkTeamDirtyEvent, so the page needs no pointer to its editor.
 */
#include "catalogues/workteams/CompetencePage.h"

#include "app/CatalogueEvents.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/workteams/WorkTeamDirtyEvent.h"
#include "catalogues/workteams/WorkTeamQualificationOnDroppedAction.h"
#include "core/events/EventBus.h"
#include "dialogs/HeldCompetence.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
using P = CompetencePage;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// Positions and sizes are in dialog units and scale with the font named here. The list is
// owner-drawn with variable row heights, so its rows need code that measures and draws them.
const DialogTemplate competences{
    WS_POPUP | WS_CAPTION,
    "Competences",
    0,
    0,
    200,
    198,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Competences", WS_VISIBLE | SS_LEFT, 7, 10, 130, 8},
     {P::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      21, 134, 119},
     {P::RemoveId, "BUTTON", "Remove", tab, 146, 21, 50, 14},
     {-1, "STATIC", "Open the Competence Catalogue and drag competences onto the 'Competences' list.\n\n",
      WS_VISIBLE | SS_LEFT, 7, 146, 186, 24},
     {P::CatalogueId, "BUTTON", "Open competence catalogue...", tab, 7, 174, 130, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(P::TemplateId), competences);
}
} // namespace

void WorkTeamQualificationOnDroppedAction::Dropped()
{
    page_->ListChanged();
}

TaskType* WorkTeamQualificationOnDroppedAction::GetTaskType()
{
    return page_->GetTaskType();
}

// clang-format off
BEGIN_MESSAGE_MAP(CompetencePage, CPropertyPage)
    ON_LBN_SELCHANGE(CompetencePage::ListId, OnSelectionChanged)
    ON_BN_CLICKED(CompetencePage::RemoveId, OnRemove)
    ON_BN_CLICKED(CompetencePage::CatalogueId, OnOpenCatalogue)
END_MESSAGE_MAP()
// clang-format on

CompetencePage::CompetencePage()
    : CatalogueListPage(Registered(), CaptionId, RemoveId,
                        std::make_unique<WorkTeamQualificationOnDroppedAction>(this))
{
}

CompetencePage::~CompetencePage() = default;

void CompetencePage::SetTaskType(TaskType* team)
{
    // The editor calls this again after a store, so that dropped rows come back as handles of
    // existing requirements; otherwise a second Apply would append them once more.
    SetSubject(team);
}

void CompetencePage::Fill()
{
    GetList().Load(GetSubject());
}

void CompetencePage::Apply()
{
    // The handle's own removed mark decides the outcome: an existing requirement leaves the work
    // team, a dropped one is not created.
    for (const auto& handle : GetList().GetHandles())
        handle->Apply();
}

int CompetencePage::HoldsCompetence(const Qualification* competence) const
{
    return RowsHoldCompetence(Rows().GetHandles(), competence) ? 1 : 0;
}

void CompetencePage::PublishDirty()
{
    PublishEvent(new WorkTeamDirtyEvent);
}

void CompetencePage::Removed(CompetenceRequirementHandle* handle)
{
    // Only marks the handle. The requirement stays in the work team until Apply.
    if (handle) handle->Remove();
}

void CompetencePage::OnOpenCatalogue()
{
    PublishEvent(new ActivateCompetenceCataloqueEvent(RequestBeside(*this, 1, 20)));
}
