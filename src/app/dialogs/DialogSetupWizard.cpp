/*
 * Offers five buttons, each handing its step to another part of the program. The first four
 * publish catalogue events and know nothing of the windows that answer; the fifth runs the "Plans"
 * dialog directly. The wizard keeps no record of finished steps, so they can be taken in any
 * order. It subscribes to OpenPlanEvent at construction and ends itself when one arrives.
 */
#include "app/dialogs/DialogSetupWizard.h"

#include "app/CatalogueEvents.h"
#include "app/dialogs/OpenPlanDialog.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
// The numbered buttons have distinct access keys (C, H, E, W, P). WS_GROUP on the first button and
// on Close splits the buttons into two arrow-key groups. IDCANCEL needs no entry in the message
// map, since CDialog handles it.
const DialogTemplate wizard{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Setup wizard",
    0,
    0,
    250,
    152,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Set up the catalogues step by step, then open or create a plan.", label, 7, 7, 236, 8},
     {DialogSetupWizard::CompetencesId, "BUTTON", "1. &Competences...", tab | WS_GROUP, 7, 22, 90, 14},
     {-1, "STATIC", "The skills your staff has and your work asks for.", label, 103, 25, 140, 8},
     {DialogSetupWizard::WorkHoursId, "BUTTON", "2. Work-&hour profiles...", tab, 7, 41, 90, 14},
     {-1, "STATIC", "The working weeks your staff works.", label, 103, 44, 140, 8},
     {DialogSetupWizard::EmployeesId, "BUTTON", "3. &Employees...", tab, 7, 60, 90, 14},
     {-1, "STATIC", "Your staff with their competences.", label, 103, 63, 140, 8},
     {DialogSetupWizard::WorkTeamsId, "BUTTON", "4. &Work teams...", tab, 7, 79, 90, 14},
     {-1, "STATIC", "Who may work on which tasks.", label, 103, 82, 140, 8},
     {DialogSetupWizard::PlansId, "BUTTON", "5. &Plans...", tab, 7, 98, 90, 14},
     {-1, "STATIC", "Open a plan or create a new one.", label, 103, 101, 140, 8},
     {IDCANCEL, "BUTTON", "Close", tab | WS_GROUP, 139, 131, 50, 14},
     {DialogSetupWizard::HelpId, "BUTTON", "Help", tab, 193, 131, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(DialogSetupWizard::TemplateId), wizard);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogSetupWizard, CDialog)
    ON_BN_CLICKED(DialogSetupWizard::CompetencesId, OnCompetences)
    ON_BN_CLICKED(DialogSetupWizard::WorkHoursId, OnWorkHours)
    ON_BN_CLICKED(DialogSetupWizard::EmployeesId, OnEmployees)
    ON_BN_CLICKED(DialogSetupWizard::WorkTeamsId, OnWorkTeams)
    ON_BN_CLICKED(DialogSetupWizard::PlansId, OnPlans)
    ON_COMMAND(DialogSetupWizard::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

DialogSetupWizard::DialogSetupWizard(CWnd* parent) : CDialog(Registered(), parent)
{
    // Subscribing here means that an event can arrive before the window exists, so OnOpenPlan
    // checks m_hWnd before it ends the dialog.
    AddEntry(new TypedOnEventEntry<DialogSetupWizard, OpenPlanEvent>(this, &DialogSetupWizard::OnOpenPlan));
}

BOOL DialogSetupWizard::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The focus stays where the system puts it.
    return FALSE;
}

void DialogSetupWizard::OnCompetences()
{
    // The order matters: activation is published before the request to expand.
    PublishEvent(new ActivateCompetenceCataloqueEvent);
    PublishEvent(new ExpandCompetenceCataloqueEvent);
}

void DialogSetupWizard::OnWorkHours()
{
    PublishEvent(new ActivateWorkHourCataloqueEvent);
    PublishEvent(new ExpandWorkHourCataloqueEvent);
}

void DialogSetupWizard::OnEmployees()
{
    PublishEvent(new ActivateEmployeeCataloqueEvent);
}

void DialogSetupWizard::OnWorkTeams()
{
    PublishEvent(new ActivateWorkTeamCataloqueEvent);
}

void DialogSetupWizard::OnPlans()
{
    // The result is not needed: closing hangs on OpenPlanEvent, so cancelling the "Plans" dialog
    // leaves the wizard open.
    ShowOpenPlanDialog();
}

void DialogSetupWizard::OnOpenPlan(OpenPlanEvent*)
{
    if (m_hWnd) EndDialog(IDCANCEL);
}

void ShowSetupWizard()
{
    // The result of DoModal is dropped, since the Close button and an opened plan both end with
    // IDCANCEL.
    DialogSetupWizard dialog(AfxGetMainWnd());
    dialog.DoModal();
}
