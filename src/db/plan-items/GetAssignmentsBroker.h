#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"
#include "db/plan-items/LoadedAssignments.h"
#include "db/plan-items/PlanItemLookups.h"
#include "platform/broker/TimestampStruct.h"

#include <type_traits>

// Reads assignment rows and creates each, without counterpart, for its loaded requirement when
// it lies inside that requirement's period.
template <class Row, class Other, class TimeT> class GetAssignmentsBroker : public SQLBroker
{
public:
    GetAssignmentsBroker(const RequirementsById<Row, Other, TimeT>* requirements,
                         LoadedAssignments<Row, Other, TimeT>* assignments, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    const RequirementsById<Row, Other, TimeT>* requirements_;
    LoadedAssignments<Row, Other, TimeT>* assignments_;
    unsigned requirement_ = 0;
    unsigned id_ = 0;
    TIMESTAMP_STRUCT fra_{};
    TIMESTAMP_STRUCT til_{};
    int autoAllocated_ = 0;
    int creating_ = 0;
    SharedIds ids_;
};

template <class Row, class TimeT> constexpr const char* AssignmentTable()
{
    if constexpr (std::is_same_v<TimeT, TimeSpan>)
        return "TemplateActivityAssignment";
    else
        return std::is_same_v<Row, Task> ? "PlanActivityAssignment" : "PlanDutyAssignment";
}

extern template class GetAssignmentsBroker<Task, Resource, Time>;
extern template class GetAssignmentsBroker<Resource, Task, Time>;
extern template class GetAssignmentsBroker<Task, Resource, TimeSpan>;
