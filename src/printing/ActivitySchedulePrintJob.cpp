#include "printing/ActivitySchedulePrintJob.h"

#include "app/settings/PrintOptions.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "printing/ActivityPlanPrinter.h"

bool ActivitySchedulePrintJob::IsLandscape() const
{
    return GetPrintOptions().GetPnLandscape() != 0;
}

void ActivitySchedulePrintJob::Layout(Page* medium)
{
    if (const ActualPlan* plan = GetActualPlan()) LayoutActivitySchedule(medium, plan->GetProjectList());
}
