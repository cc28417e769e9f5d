#pragma once

#include "core/ModelForward.h"

class IPlanView;
class PrintJob;
class TemplatePlan;

// The print jobs of the print and preview commands, made after the user chose the printout in
// "Print options". The graphical project plan of the main window is printed from the activity
// plan view, which enters itself here.
struct PrintJobFactory {
    IPlanView* activityPlanView = nullptr; // not owned
};

PrintJobFactory& GetPrintJobFactory();

// Each answers null when the dialog was cancelled or the chosen printout is not made here; the
// caller owns the job.
PrintJob* CreateActivityPlanPrintJob();
PrintJob* CreateTemplatePrintJob(IPlanView* view, TemplatePlan* plan);
PrintJob* CreateProjectPrintJob(Project<Time>* project);
