#pragma once

#include "printing/ListPrinterServer.h"
#include "printing/VagtPlanPrint.h"

#include <memory>
#include <vector>

class ActualPlan;
class VagtPlanPrintGroup;

// The work schedule's server: one list per group of employees, each on new pages.
template <class TimeT> class VagtPlanPrinter : public ListPrinterServer
{
public:
    // The groups are not owned; the lists over them are.
    VagtPlanPrinter(Page* medium, const std::vector<std::unique_ptr<VagtPlanPrintGroup>>& groups);
    ~VagtPlanPrinter() override;

private:
    std::vector<std::unique_ptr<VagtPlanPrint<TimeT>>> prints_;
};

extern template class VagtPlanPrinter<Time>;

// Records the work schedule of the plan on the medium: its employees in groups of as many as a page
// holds, each group day by day over the plan's period.
void PrintWorkSchedules(Page* medium, const ActualPlan& plan);
