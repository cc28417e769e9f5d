/*
 * Runs a query for absolute constraints and attaches each row to its activity in the given list.
 * All the work happens during construction: create the table if needed, bind the four result
 * fields, then select, with CreateIt handling the row that lies in those fields. A row that is
 * faulty, repeated or without a loaded activity is left out.
 */
#include "db/constraints/DBGetAbsoluteConstraintBroker.h"

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/ConstraintTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"

#include <memory>
#include <string>
#include <type_traits>

template <class TimeT>
DBGetAbsoluteConstraintBroker<TimeT>::DBGetAbsoluteConstraintBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list), ids_(std::is_same_v<TimeT, Time> ? "PlanAbsoluteConstraint" : "TemplateAbsoluteConstraint")
{
    RunCreation(*this, creating_, CreateAbsoluteConstraintTable<TimeT>);
    // Must come before Select, which delivers the rows into these fields, and must follow the
    // column order of the query.
    BindResults(&id_, &activity_, &earliest_, &latest_);
    Select(sql);
}

template <class TimeT> int DBGetAbsoluteConstraintBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetAbsoluteConstraintBroker<TimeT>::CreateIt()
{
    const char* table = std::is_same_v<TimeT, Time> ? "PlanAbsoluteConstraint" : "TemplateAbsoluteConstraint";
    // The id is checked first, so a faulty one never reaches ids_.
    if (LeftOut(table, FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(id_)) return;
    std::string fault = OptionalMomentFault("earliest date", earliest_);
    if (fault.empty()) fault = OptionalMomentFault("latest date", latest_);
    if (LeftOut(table, id_, fault)) return;
    for (Project<TimeT>* project : *list_)
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            if (activity->GetId() != static_cast<int>(activity_)) continue;
            // The template query gives a constraint once per bar of its activity: one is enough.
            const AbsoluteConstraint<TimeT>* held = activity->GetAbsoluteConstraint();
            // This also covers a second load into the same list: the constraint already held stays
            // the same object.
            if (held && held->GetId() == static_cast<int>(id_)) return;
            auto constraint = std::make_unique<AbsoluteConstraint<TimeT>>(static_cast<int>(id_), activity,
                                                                          FromTimestamp<TimeT>(earliest_),
                                                                          FromTimestamp<TimeT>(latest_));
            // An activity holds at most one constraint: the later row takes the place. The one it
            // replaces goes from the model, which deletes it, but keeps its row.
            if (AbsoluteConstraint<TimeT>* previous = activity->GetAbsoluteConstraint()) {
                LeftOut(table, previous->GetId(),
                        "its activity " + std::to_string(activity->GetId()) + " has a later one, row " +
                            std::to_string(id_));
                // Cleared only after the report above has used the id. With rows 5 and 9 for
                // activity 3, row 5 is attached first; row 9 then reports row 5, sets its id to 0
                // and takes its place.
                previous->IdRef() = 0;
            }
            // Ownership passes to the activity here; until then the unique_ptr would free the
            // constraint.
            activity->SetAbsoluteConstraint(constraint.release());
            return;
        }
    // Reached only when no project in the list has the activity.
    LeftOut(table, id_, "its activity " + std::to_string(activity_) + " was not read");
}

// The member definitions are in this source file, so both time types are instantiated here for the
// code that uses them.
template class DBGetAbsoluteConstraintBroker<Time>;
template class DBGetAbsoluteConstraintBroker<TimeSpan>;
