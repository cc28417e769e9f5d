#pragma once

#include "core/framework/ModelForward.h"

class IPlanView;
class PrintJob;
class TemplatePlan;

// What the printout is asked for: the print options confirm it with "Print" or "Preview".
enum class PrintUse { Print, Preview };

// The print jobs of the print and preview commands, made after the user chose the printout in
// "Print options". The graphical project plan of the main window is printed from the activity
// plan view, which enters itself here.
struct PrintJobFactory {
    IPlanView* activityPlanView = nullptr; // not owned
};

PrintJobFactory& GetPrintJobFactory();

// The activity plan view runs one print or preview at a time. While one runs, this tells the user
// and answers true: the request is refused before anything is asked.
bool RefusePrintWhileRunning();
// The message of a refused request.
void TellPrintRunning();

// Each answers null when the dialog was cancelled, the chosen printout is not made here or a run
// is in progress (refused with a message, before the dialog); the caller owns the job.
PrintJob* CreateActivityPlanPrintJob(PrintUse use = PrintUse::Print);
PrintJob* CreateTemplatePrintJob(IPlanView* view, TemplatePlan* plan, PrintUse use = PrintUse::Print);
PrintJob* CreateProjectPrintJob(Project<Time>* project, PrintUse use = PrintUse::Print);
