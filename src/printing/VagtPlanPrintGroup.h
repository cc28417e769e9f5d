#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/TimeSpan.h"
#include "printing/PrintOutVagtRowItem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A group of employees of the work schedule, as many as a page holds columns for, with their day rows
// over the plan's period and a running total of hours per employee.
class VagtPlanPrintGroup
{
public:
    struct Employee {
        int index;
        TimeSpan total;
    };
    using DutySchema = PlanSchema<Resource, Task, Time>;

    VagtPlanPrintGroup(const DutySchema* schema, const Range<Time>& period, std::string planName);
    VagtPlanPrintGroup(const VagtPlanPrintGroup&) = delete;
    VagtPlanPrintGroup& operator=(const VagtPlanPrintGroup&) = delete;
    ~VagtPlanPrintGroup();

    void AddEmployee(Resource* employee);
    std::size_t Size() const { return employees_.size(); }
    // One row per day of the period with the duties that start on it: a duty that runs past
    // midnight belongs to the day it starts on.
    void Prepare();

    const std::string& GetPlanName() const { return planName_; }
    const std::vector<Resource*>& GetEmployees() const { return employees_; }
    Employee* EmployeeOf(const Resource* employee);
    std::vector<TimeSpan> Totals() const;
    const std::vector<std::unique_ptr<PrintOutVagtRowItem<Time>>>& GetRows() const { return rows_; }

private:
    const DutySchema* schema_; // not owned
    Range<Time> period_;
    std::string planName_;
    std::vector<Resource*> employees_; // not owned
    std::map<const Resource*, Employee> records_;
    std::vector<std::unique_ptr<PrintOutVagtRowItem<Time>>> rows_;
};
