/*
 * Feeds the job description layout with the open plan's projects and the stored period; without an
 * open plan the layout records nothing.
 */
#include "printing/JobPrintPrintJob.h"

#include "app/settings/PrintOptions.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "printing/JobPrinter.h"

bool JobPrintPrintJob::IsLandscape() const
{
    return GetPrintOptions().GetPnLandscape() != 0;
}

void JobPrintPrintJob::Layout(Page* medium)
{
    if (const ActualPlan* plan = GetActualPlan())
        LayoutJobDescriptions(medium, plan->GetProjectList(), period_);
}
