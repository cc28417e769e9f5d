/*
 * Takes the paper orientation from the print options and lays out the open plan; without a plan,
 * Layout adds nothing to the medium.
 */
#include "printing/DutySchedulePrintJob.h"

#include "app/settings/PrintOptions.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "printing/VagtPlanPrinter.h"

bool DutySchedulePrintJob::IsLandscape() const
{
    return GetPrintOptions().GetRnLandscape() != 0;
}

void DutySchedulePrintJob::Layout(Page* medium)
{
    if (const ActualPlan* plan = GetActualPlan()) PrintWorkSchedules(medium, *plan);
}
