/*
 * Takes the orientation from the print options and lays out the activity schedule of the open
 * plan's projects, or nothing when there is no plan.
 */
#include "printing/ActivitySchedulePrintJob.h"

#include "app/settings/PrintOptions.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "printing/ActivityPlanPrinter.h"

bool ActivitySchedulePrintJob::IsLandscape() const
{
    return GetPrintOptions().GetPnLandscape() != 0;
}

void ActivitySchedulePrintJob::Layout(Page* medium)
{
    if (const ActualPlan* plan = GetActualPlan()) LayoutActivitySchedule(medium, plan->GetProjectList());
}
