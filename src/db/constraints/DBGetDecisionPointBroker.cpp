/*
 * Turns fetched decision point rows into DecisionPoint objects under activities that are already
 * in the list, so the projects must be loaded first. The constructor does the whole read: it runs
 * the table creation, binds the row members and selects, while CreateIt deals with one row. A row
 * becomes an object only when its id, its two day offsets and its activity pass the checks.
 */
#include "db/constraints/DBGetDecisionPointBroker.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/DecisionPointTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"

#include <string>
#include <type_traits>

template <class TimeT>
DBGetDecisionPointBroker<TimeT>::DBGetDecisionPointBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list), ids_(std::is_same_v<TimeT, Time> ? "PlanDecisionPoint" : "TemplateDecisionPoint")
{
    RunCreation(*this, creating_, CreateDecisionPointTable<TimeT>);
    // The order here has to match the column order of the select: id, activity, earliest, latest.
    BindResults(&id_, &activity_, &earliest_, &latest_);
    Select(sql);
}

template <class TimeT> int DBGetDecisionPointBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetDecisionPointBroker<TimeT>::CreateIt()
{
    const char* table = std::is_same_v<TimeT, Time> ? "PlanDecisionPoint" : "TemplateDecisionPoint";
    // An id already in read_ ends the row, so of two rows with id 7 the second adds nothing.
    if (LeftOut(table, FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(id_) ||
        !read_.insert(id_).second)
        return;
    std::string fault = NumberFault("earliest day", earliest_, -LargestDayCount, LargestDayCount);
    if (fault.empty()) fault = NumberFault("latest day", latest_, -LargestDayCount, LargestDayCount);
    if (LeftOut(table, id_, fault)) return;
    for (Project<TimeT>* project : *list_)
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            if (activity->GetId() == static_cast<int>(activity_)) {
                // Offsets are whole days and may be negative: -2 and 3 give a range from two days
                // before to three days after.
                const Range<Day<TimeSpan>> offsets(Day<TimeSpan>(TimeSpan(earliest_, 0, 0, 0)),
                                                   Day<TimeSpan>(TimeSpan(latest_, 0, 0, 0)));
                activity->DecisionPointsRef().Append(
                    new DecisionPoint<TimeT>(static_cast<int>(id_), activity, offsets));
                return;
            }
    // Reached only when no activity matched, since a match returns above.
    LeftOut(table, id_, "its activity " + std::to_string(activity_) + " was not read");
}

template class DBGetDecisionPointBroker<Time>;
template class DBGetDecisionPointBroker<TimeSpan>;
