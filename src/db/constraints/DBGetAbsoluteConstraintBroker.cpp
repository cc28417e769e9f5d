#include "db/constraints/DBGetAbsoluteConstraintBroker.h"

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/ConstraintTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/SimpleBuffer.h"

#include <cstdio>
#include <memory>

template <class TimeT>
DBGetAbsoluteConstraintBroker<TimeT>::DBGetAbsoluteConstraintBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list)
{
    RunCreation(*this, creating_, CreateAbsoluteConstraintTable<TimeT>);
    BindResults(&id_, &activity_, &earliest_, &latest_);
    Select(sql);
}

template <class TimeT> int DBGetAbsoluteConstraintBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetAbsoluteConstraintBroker<TimeT>::CreateIt()
{
    for (Project<TimeT>* project : *list_)
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            if (activity->GetId() != static_cast<int>(activity_)) continue;
            // The template query gives a constraint once per bar of its activity: one is enough.
            const AbsoluteConstraint<TimeT>* held = activity->GetAbsoluteConstraint();
            if (held && held->GetId() == static_cast<int>(id_)) return;
            auto constraint = std::make_unique<AbsoluteConstraint<TimeT>>(static_cast<int>(id_), activity,
                                                                          FromTimestamp<TimeT>(earliest_),
                                                                          FromTimestamp<TimeT>(latest_));
            // An activity holds at most one constraint: the later row takes the place. The one it
            // replaces goes from the model, which deletes it, but keeps its row.
            if (AbsoluteConstraint<TimeT>* previous = activity->GetAbsoluteConstraint()) {
                std::fprintf(stderr,
                             "Oribast: activity %d has a second absolute constraint; row %d is used, "
                             "row %d is left out\n",
                             activity->GetId(), static_cast<int>(id_), previous->GetId());
                previous->IdRef() = 0;
            }
            activity->SetAbsoluteConstraint(constraint.release());
            return;
        }
}

template class DBGetAbsoluteConstraintBroker<Time>;
template class DBGetAbsoluteConstraintBroker<TimeSpan>;
