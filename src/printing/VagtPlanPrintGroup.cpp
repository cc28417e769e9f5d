/*
 * Holds what one group of the work schedule prints: the employees in column order, a row of duties
 * per day and the hours added up during printing. All employees must be added before Prepare,
 * which visits only those present at that moment. A second call of Prepare would append the same
 * days again.
 */
#include "printing/VagtPlanPrintGroup.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"

VagtPlanPrintGroup::VagtPlanPrintGroup(const DutySchema* schema, const Range<Time>& period,
                                       std::string planName)
    : schema_(schema), period_(period), planName_(std::move(planName))
{
}

VagtPlanPrintGroup::~VagtPlanPrintGroup() = default;

void VagtPlanPrintGroup::AddEmployee(Resource* employee)
{
    // The index is the number of employees before the push below, so the first gets column 0 and
    // the third column 2.
    records_[employee] = Employee{static_cast<int>(employees_.size()), TimeSpan()};
    employees_.push_back(employee);
}

void VagtPlanPrintGroup::Prepare()
{
    Time day;
    // A period that ends exactly at midnight gets no row for the day beginning there.
    for (day.SetToDateOf(period_.From()); day < period_.To(); day.NextDay()) {
        auto row = std::make_unique<PrintOutVagtRowItem<Time>>(day);
        const Range<Time> whole = day.DayRange();
        for (const Resource* employee : employees_) {
            const auto* duties = schema_->FindRow(employee);
            if (!duties) continue;
            for (const auto& [start, duty] : *duties)
                if (whole.ContainsTime(duty->GetPeriod().From())) row->AddDuty(duty.get());
        }
        rows_.push_back(std::move(row));
    }
}

VagtPlanPrintGroup::Employee* VagtPlanPrintGroup::EmployeeOf(const Resource* employee)
{
    auto it = records_.find(employee);
    return it == records_.end() ? nullptr : &it->second;
}

std::vector<TimeSpan> VagtPlanPrintGroup::Totals() const
{
    std::vector<TimeSpan> totals;
    // Follows the employee list and not the map, which is ordered by pointer, so that each total
    // stands at its employee's column index.
    for (const Resource* employee : employees_)
        totals.push_back(records_.at(employee).total);
    return totals;
}
