#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"
#include "db/projects/DBProject.h"
#include "platform/broker/TimestampStruct.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>

// Reads projects joined with their activities and builds both into the project list; every
// activity is also entered in the loaded-activity registry of its time type.
template <class TimeT> class DBGetProjectBroker : public SQLBroker
{
public:
    DBGetProjectBroker(PlanSchema<Task, Resource, TimeT>* schema, ProjectList<TimeT>* list);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    PlanSchema<Task, Resource, TimeT>* schema_;
    ProjectList<TimeT>* list_;
    int creating_ = 0;
    unsigned projectId_ = 0;
    char shortTitle_[ProjectTextBufferSize] = {};
    char title_[ProjectTextBufferSize] = {};
    char site_[ProjectTextBufferSize] = {};
    unsigned long color_ = 0;
    int manDays_ = 0;
    int plannedDays_ = 0;
    int startAt_ = 0;
    unsigned activityId_ = 0;
    char activityTitle_[ProjectTextBufferSize] = {};
    char activitySite_[ProjectTextBufferSize] = {};
    TIMESTAMP_STRUCT fra_{};
    TIMESTAMP_STRUCT til_{};
    unsigned sz_ = 0;
    unsigned task_ = 0;
    TIMESTAMP_STRUCT progressFrom_{};
    TIMESTAMP_STRUCT progressTo_{};
    unsigned progress_ = 0;
    TIMESTAMP_STRUCT progressDate_{};
    unsigned fixed_ = 0;
    SharedIds projectIds_;
    SharedIds activityIds_;
    // Why each project read was left out, empty for those taken.
    std::map<std::int64_t, std::string> projectFaults_;
    std::set<unsigned> read_;
    // The projects an activity row reached: their stored planned days and odd columns are taken.
    std::set<int> reached_;
};

// Why a project's own columns cannot be taken, or empty.
std::string ProjectHeaderFault(std::int64_t manDays, std::int64_t plannedDays);

template <class TimeT> constexpr const char* ProjectTable()
{
    return std::is_same_v<TimeT, Time> ? "PlanProject" : "TemplateProject";
}
template <class TimeT> constexpr const char* ProjectActivityTable()
{
    return std::is_same_v<TimeT, Time> ? "PlanProjectActivity" : "TemplateProjectActivity";
}

extern template class DBGetProjectBroker<Time>;
extern template class DBGetProjectBroker<TimeSpan>;
