#include "db/constraints/DBGetDecisionPointBroker.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/DecisionPointTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/SimpleBuffer.h"

template <class TimeT>
DBGetDecisionPointBroker<TimeT>::DBGetDecisionPointBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list)
{
    RunCreation(*this, creating_, CreateDecisionPointTable<TimeT>);
    BindResults(&id_, &activity_, &earliest_, &latest_);
    Select(sql);
}

template <class TimeT> int DBGetDecisionPointBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetDecisionPointBroker<TimeT>::CreateIt()
{
    for (Project<TimeT>* project : *list_)
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            if (activity->GetId() == static_cast<int>(activity_)) {
                const Range<Day<TimeSpan>> offsets(Day<TimeSpan>(TimeSpan(earliest_, 0, 0, 0)),
                                                   Day<TimeSpan>(TimeSpan(latest_, 0, 0, 0)));
                activity->DecisionPointsRef().Append(
                    new DecisionPoint<TimeT>(static_cast<int>(id_), activity, offsets));
                return;
            }
}

template class DBGetDecisionPointBroker<Time>;
template class DBGetDecisionPointBroker<TimeSpan>;
