/*
 * Turns a print or preview command into a print job. The three Create functions keep one order:
 * refuse while another printout runs, ask for the print kind, then build the job. Graphical jobs
 * also get a header made from the print options, the name of the plan or project, and a text for
 * its period or weeks. A null result means that there is nothing to print, for instance after
 * Cancel or for a kind without a job.
 */
#include "views/drawing/PrintJobFactory.h"

#include "app/ResolutionManager.h"
#include "app/settings/PrintOptions.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/time/DateTexts.h"
#include "graphics/NewProjectPrintJob.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"
#include "printing/ActivitySchedulePrintJob.h"
#include "printing/DutySchedulePrintJob.h"
#include "printing/NewProjectPlanPrintJob.h"
#include "printing/PrintOptionDialog.h"
#include "printing/ProjectPrintJob.h"
#include "views/drawing/FormatPlanPeriod.h"
#include "views/drawing/ProjectPrintHeader.h"
#include "views/planview/ActivityPlanView.h"

#include <optional>
#include <sstream>
#include <string>

namespace
{
// The values 0 to 3 are compared with the kind number held in the print options, so a new kind put
// in between would change what the later numbers mean.
enum PrintKind { ProjectGraphical, ProjectNumeric, ResourcesGraphical, ResourcesNumeric };

// The print kind the user confirmed, or none after Cancel.
std::optional<int> AskPrintKind(PrintUse use)
{
    // The dialog answers only whether it was confirmed; the kind is read from the print options
    // afterwards.
    if (!RunPrintOptionDialog(use == PrintUse::Preview)) return std::nullopt;
    return GetPrintOptions().GetPrintKind();
}

PrintJob* NotYetImplemented()
{
    AfxMessageBox("Not yet implemented", MB_OK);
    return nullptr;
}

std::string ResolutionText()
{
    const Resolution* resolution = ResolutionManager::Instance().GetCurrent();
    // Without a current resolution the label stays and the name is left blank.
    return std::string(" - Resolution : ") + (resolution ? resolution->GetName() : "");
}

ProjectPrintHeader Header(std::string title, std::string header)
{
    // The options are read while the header is built, which is after the dialog has closed.
    const PrintOptions& options = GetPrintOptions();
    return ProjectPrintHeader{options.GetProjectCols(), options.GetProjectRows(),
                              options.GetProjectToolTips(), std::move(title), std::move(header)};
}
} // namespace

PrintJobFactory& GetPrintJobFactory()
{
    static PrintJobFactory factory;
    return factory;
}

bool RefusePrintWhileRunning()
{
    // The cast gives null for a missing view or one of another class, and both count as not
    // running.
    const auto* view = dynamic_cast<const ActivityPlanView*>(GetPrintJobFactory().activityPlanView);
    if (!view || !view->IsRunning()) return false;
    TellPrintRunning();
    return true;
}

void TellPrintRunning()
{
    AfxMessageBox("Another printout is running. Close its print preview first.", MB_OK | MB_ICONEXCLAMATION);
}

PrintJob* CreateActivityPlanPrintJob(PrintUse use)
{
    // This check comes before the dialog, so the user does not choose a kind for a printout that
    // is then refused.
    if (RefusePrintWhileRunning()) return nullptr;
    const std::optional<int> kind = AskPrintKind(use);
    if (!kind) return nullptr;
    switch (*kind) {
    case ProjectGraphical: {
        // The command is offered only with a plan open in the activity plan view.
        ActualPlan* plan = GetActualPlan();
        IPlanView* view = GetPrintJobFactory().activityPlanView;
        if (!plan || !view) return nullptr;
        return new NewProjectPlanPrintJob(
            view, Header(plan->GetPlanID()->name.Chars(),
                         "Period : " + FormatPlanPeriod(plan->GetPeriod()) + ResolutionText()));
    }
    case ProjectNumeric:
        // The two numeric jobs are given no view, plan or header.
        return new ActivitySchedulePrintJob;
    case ResourcesGraphical:
        return NotYetImplemented();
    case ResourcesNumeric:
        return new DutySchedulePrintJob;
    // A number outside the four kinds gives no job and no message.
    default:
        return nullptr;
    }
}

PrintJob* CreateTemplatePrintJob(IPlanView* view, TemplatePlan* plan, PrintUse use)
{
    if (RefusePrintWhileRunning()) return nullptr;
    const std::optional<int> kind = AskPrintKind(use);
    if (!kind) return nullptr;
    // A template has a job for the graphical kind only; the other three end in the message.
    if (*kind != ProjectGraphical) return NotYetImplemented();
    // The header gives a number of weeks instead of a period: 4 weeks read "Weeks 4", followed by
    // the resolution.
    return new NewProjectPlanPrintJob(
        view, Header(plan->GetTitle(), "Weeks " + std::to_string(plan->GetWeeksRef()) + ResolutionText()));
}

PrintJob* CreateProjectPrintJob(Project<Time>* project, PrintUse use)
{
    if (RefusePrintWhileRunning()) return nullptr;
    const std::optional<int> kind = AskPrintKind(use);
    if (!kind) return nullptr;
    if (*kind != ProjectGraphical) return NotYetImplemented();
    // The period in the header is that of the open plan, not of the project, so without a plan
    // there is no job.
    ActualPlan* plan = GetActualPlan();
    if (!plan) return nullptr;
    Time last = plan->GetPeriod().To();
    // The period ends where the next day begins: one that runs from the 1st to the 8th is printed
    // as the 1st to the 7th.
    last.SubtractDays(1);
    std::ostringstream header;
    header << "Period : ";
    WriteShortDate(header, plan->GetPeriod().From()) << " to ";
    WriteShortDate(header, last) << ResolutionText();
    return NewProjectPrintJob(project, Header(project->GetDisplayName().Chars(), header.str()));
}
