#include "db/plan-items/GetAssignmentsBroker.h"

#include "core/plan/Requirement.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"

#include <string>
#include <type_traits>

namespace
{

template <class Row, class TimeT> void CreateAssignmentTable(Broker& broker)
{
    if constexpr (std::is_same_v<TimeT, TimeSpan>) {
        broker.Execute(
            "CREATE TABLE TemplateActivityAssignment (id\t\t\t\t\t\t\tINTEGER,requirement\t\tINTEGER,"
            "fra\t\t\t\t\t\tDATETIME,til\t\t\t\t\t\tDATETIME,autoAllocated\tINTEGER)");
        broker.Execute("CREATE UNIQUE INDEX TemplateActivityAssignmentId ON TemplateActivityAssignment (id)");
        broker.Execute(
            "CREATE UNIQUE INDEX TemplateActivityAssignmentFrom ON TemplateActivityAssignment (fra,id)");
        broker.Execute(
            "CREATE UNIQUE INDEX TemplateActivityAssignmentRequirement ON TemplateActivityAssignment "
            "(requirement,id)");
    } else if constexpr (std::is_same_v<Row, Task>) {
        broker.Execute("CREATE TABLE PlanActivityAssignment (id\t\t\t\t\t\t\tINTEGER,requirement\t\tINTEGER,"
                       "fra\t\t\t\t\t\tDATETIME,til\t\t\t\t\t\tDATETIME,autoAllocated\tINTEGER)");
        broker.Execute("CREATE UNIQUE INDEX PlanActivityAssignmentId ON PlanActivityAssignment (id)");
        broker.Execute("CREATE UNIQUE INDEX PlanActivityAssignmentFrom ON PlanActivityAssignment (fra,id)");
        broker.Execute("CREATE UNIQUE INDEX PlanActivityAssignmentRequirement ON PlanActivityAssignment "
                       "(requirement,id)");
    } else {
        broker.Execute("CREATE TABLE PlanDutyAssignment (id\t\t\t\t\t\t\tINTEGER,requirement\t\tINTEGER,"
                       "fra\t\t\t\t\t\tDATETIME,til\t\t\t\t\t\tDATETIME,autoAllocated\tINTEGER)");
        broker.Execute("CREATE UNIQUE INDEX PlanDutyAssignmentId ON PlanDutyAssignment (id)");
        broker.Execute("CREATE UNIQUE INDEX PlanDutyAssignmentFrom ON PlanDutyAssignment (fra,id)");
        broker.Execute(
            "CREATE UNIQUE INDEX PlanDutyAssignmentRequirement ON PlanDutyAssignment (requirement,id)");
    }
}

} // namespace

template <class Row, class Other, class TimeT>
GetAssignmentsBroker<Row, Other, TimeT>::GetAssignmentsBroker(
    const RequirementsById<Row, Other, TimeT>* requirements,
    LoadedAssignments<Row, Other, TimeT>* assignments, const char* sql)
    : requirements_(requirements), assignments_(assignments), ids_(AssignmentTable<Row, TimeT>())
{
    creating_ = 1;
    CreateAssignmentTable<Row, TimeT>(*this);
    creating_ = 0;
    BindResult(&id_);
    BindResult(&requirement_);
    BindResult(&fra_);
    BindResult(&til_);
    BindResult(&autoAllocated_);
    Select(sql);
}

template <class Row, class Other, class TimeT>
int GetAssignmentsBroker<Row, Other, TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class Row, class Other, class TimeT> void GetAssignmentsBroker<Row, Other, TimeT>::CreateIt()
{
    const char* table = AssignmentTable<Row, TimeT>();
    if (LeftOut(table, FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(id_) ||
        assignments_->Find(id_))
        return;
    Range<TimeT> period;
    if (LeftOut(table, id_, ReadStoredPeriod(fra_, til_, period))) return;
    if (LeftOut(table, id_, NumberFault("automatic flag", autoAllocated_, 0, 1))) return;
    auto found = requirements_->find(requirement_);
    if (found == requirements_->end()) {
        LeftOut(table, id_, "its requirement " + std::to_string(requirement_) + " was not read");
        return;
    }
    Requirement<Row, Other, TimeT>* requirement = found->second;
    const Range<TimeT> whole = requirement->GetPeriod();
    if (!(whole.From() <= period.From() && period.To() <= whole.To())) {
        LeftOut(table, id_, "it lies outside the period of its requirement " + std::to_string(requirement_));
        return;
    }
    assignments_->Put(id_, std::make_unique<Assignment<Row, Other, TimeT>>(
                               requirement, period, autoAllocated_, static_cast<int>(id_)));
    AdvanceRowLoadProgress(period.From());
}

template class GetAssignmentsBroker<Task, Resource, Time>;
template class GetAssignmentsBroker<Resource, Task, Time>;
template class GetAssignmentsBroker<Task, Resource, TimeSpan>;
