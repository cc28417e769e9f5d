/*
 * Loads, saves and deletes the absolute constraints of plans and templates. The two kinds share
 * the templates Save and DeleteRemoved, where the time type of the list picks the table; loading
 * differs, as a plan is selected by period and a template by its id. The activities must be in the
 * list before a load, because each constraint is attached to its activity there.
 */
#include "db/constraints/AbsoluteConstraintStorage.h"

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/ConstraintTables.h"
#include "db/constraints/DBGetAbsoluteConstraintBroker.h"
#include "db/constraints/StoreAbsoluteConstraintBroker.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/SaveLoop.h"
#include "db/framework/TimestampConversion.h"

#include <sstream>

namespace
{

template <class TimeT> void Save(ProjectList<TimeT>& list, unsigned& counter)
{
    // One broker serves the whole list.
    StoreAbsoluteConstraintBroker<TimeT> broker(AbsoluteConstraintTable<TimeT>(), &list);
    for (Project<TimeT>* project : list)
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            AbsoluteConstraint<TimeT>* constraint = activity->GetAbsoluteConstraint();
            // Waits, unwritten, until its activity has a row.
            if (!constraint || activity->GetId() == 0) continue;
            // The caller's counter is handed on to each step, so one count can run across several
            // lists.
            SaveLoopStep(broker, *constraint, counter);
        }
}

template <class TimeT> void DeleteRemoved(ProjectList<TimeT>& list)
{
    // Works from the ids the list has noted, since a removed constraint can no longer be reached
    // through its activity.
    for (int id : list.GetDeletedAbsoluteConstraintIds())
        DeleteRowById<StoreAbsoluteConstraintBroker<TimeT>>(id, AbsoluteConstraintTable<TimeT>(), &list);
}

} // namespace

void LoadPlanAbsoluteConstraints(ProjectList<Time>& list, const Range<Time>& period)
{
    // The four columns must stay in this order, because the broker binds its results by position:
    // id, activity, earliest, latest. The dates that limit the selection are those of the
    // activity, not those of the constraint.
    std::ostringstream sql;
    sql << "select c.id, c.activity, c.earliest, c.latest "
        << "from "
        << "   PlanAbsoluteConstraint c, PlanProjectActivity pa "
        << "where "
        << "    c.activity = pa.id " << DatedWhere("and pa.fra < ", period, " and pa.til > ") << " ";
    // The constructor runs the query, so the object needs no further call.
    DBGetAbsoluteConstraintBroker<Time> broker(&list, sql.str().c_str());
}

void LoadTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list, int templateId)
{
    std::ostringstream sql;
    // Through the template's activities, not their bars: an Abe has none, and keeps its constraint.
    sql << "select c.id, c.activity, c.earliest, c.latest "
        << "from "
        << "   TemplateAbsoluteConstraint c, TemplateProjectActivity pa "
        << "where "
        << "    pa.project = " << templateId << " "
        << "and c.activity = pa.id ";
    DBGetAbsoluteConstraintBroker<TimeSpan> broker(&list, sql.str().c_str());
}

void SavePlanAbsoluteConstraints(ProjectList<Time>& list, unsigned& counter)
{
    Save(list, counter);
}

void SaveTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list, unsigned& counter)
{
    Save(list, counter);
}

void DeleteRemovedPlanAbsoluteConstraints(ProjectList<Time>& list)
{
    DeleteRemoved(list);
}

void DeleteRemovedTemplateAbsoluteConstraints(ProjectList<TimeSpan>& list)
{
    DeleteRemoved(list);
}
