/*
 * Splits the plan's employees into groups that fit a page, prepares the rows of each group and
 * prints them on the medium. The server owns the lists, but the lists only refer to the groups, so
 * the groups have to outlive the printing.
 */
#include "printing/VagtPlanPrinter.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/StructureTraversal.h"
#include "printing/VagtPlanPrintGroup.h"

template <class TimeT>
VagtPlanPrinter<TimeT>::VagtPlanPrinter(Page* medium,
                                        const std::vector<std::unique_ptr<VagtPlanPrintGroup>>& groups)
    : ListPrinterServer(medium)
{
    for (const auto& group : groups) {
        prints_.push_back(std::make_unique<VagtPlanPrint<TimeT>>(*group));
        // The base class gets a plain pointer, which stays valid when the vector grows because
        // each list is a separate heap object.
        AddPrinter(prints_.back().get());
    }
}

template <class TimeT> VagtPlanPrinter<TimeT>::~VagtPlanPrinter() = default;

template class VagtPlanPrinter<Time>;

void PrintWorkSchedules(Page* medium, const ActualPlan& plan)
{
    const auto& schema = plan.GetDutySchema();
    const std::string name = plan.GetPlanID() ? plan.GetPlanID()->name.Chars() : "";
    std::vector<Resource*> employees;
    CollectResources(schema.GetStructure(), employees);
    std::vector<std::unique_ptr<VagtPlanPrintGroup>> groups;
    // Starting with one group keeps back() valid in the loop, and a plan without employees still
    // gets a list.
    groups.push_back(std::make_unique<VagtPlanPrintGroup>(&schema, plan.GetPeriod(), name));
    for (Resource* employee : employees) {
        // A new group is opened only when another employee needs it, so no empty one trails: seven
        // employees make groups of 3, 3 and 1, six make 3 and 3.
        if (groups.back()->Size() == VagtPlanPrint<Time>::EmployeesPerPage)
            groups.push_back(std::make_unique<VagtPlanPrintGroup>(&schema, plan.GetPeriod(), name));
        groups.back()->AddEmployee(employee);
    }
    for (const auto& group : groups)
        group->Prepare();
    VagtPlanPrinter<Time> server(medium, groups);
    server.PrintAll();
}
