/*
 * Loads, saves and deletes the relative constraints of plans and templates. Loading builds one
 * query with two exists clauses, one for each end of the constraint, and passes it to a reader
 * that fills the list. Saving walks the projects and leaves out constraints whose activities have
 * no ids yet, so activities should be saved first. The public functions only choose the time type,
 * the table and the filter.
 */
#include "db/constraints/RelativeConstraintStorage.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "db/constraints/ConstraintTables.h"
#include "db/constraints/DBGetRelativeConstraintBroker.h"
#include "db/constraints/StoreRelativeConstraintBroker.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/SaveLoop.h"
#include "db/framework/TimestampConversion.h"

#include <sstream>

namespace
{

// Writes the inside of an exists clause and its closing bracket; the caller has already written
// the opening one. The side is spliced in as a column name, so it must be lhs or rhs.
void AppendPlanActivityExists(std::ostringstream& sql, const char* side, const Range<Time>& period)
{
    sql << "    select * "
        << "    from "
        << "       PlanProjectActivity pa "
        << "    where "
        << "        c." << side << "  = pa.id "
        << DatedWhere("    and pa.fra < ", period, "     and pa.til > ") << " "
        << ") ";
}

// An activity of the template's project, with bars or as an Abe without any.
void AppendTemplateActivityExists(std::ostringstream& sql, const char* side, int templateId)
{
    sql << "    select * "
        << "    from "
        << "       TemplateProjectActivity pa "
        << "    where "
        << "        c." << side << "  = pa.id "
        << "    and pa.project = " << templateId << " "
        << ") ";
}

template <class TimeT> void Save(ProjectList<TimeT>& list, unsigned& counter)
{
    // One broker serves the whole save, so the creation statements run once rather than per
    // constraint.
    StoreRelativeConstraintBroker<TimeT> broker(RelativeConstraintTable<TimeT>(), &list);
    for (Project<TimeT>* project : list)
        for (RelativeConstraint<TimeT>* constraint : project->GetRelativeConstraints()) {
            // Waits, unwritten, until both of its activities have rows.
            if (constraint->GetLhs()->GetId() == 0 || constraint->GetRhs()->GetId() == 0) continue;
            SaveLoopStep(broker, *constraint, counter);
        }
}

template <class TimeT> void DeleteRemoved(ProjectList<TimeT>& list)
{
    // Works from the ids the list remembers, since the removed constraints are no longer in their
    // projects.
    for (int id : list.GetDeletedRelativeConstraintIds())
        DeleteRowById<StoreRelativeConstraintBroker<TimeT>>(id, RelativeConstraintTable<TimeT>(), &list);
}

} // namespace

void LoadPlanRelativeConstraints(ProjectList<Time>& list, const Range<Time>& period)
{
    std::ostringstream sql;
    // The column order is the order in which the reader binds its members.
    sql << "select c.id, c.project, c.lhs, c.rhs, c.earliest, c.latest "
        << "from "
        << "   PlanRelativeConstraint c "
        << "where exists ( ";
    // Both ends must pass the date condition: a constraint with only its left activity in the
    // period is not fetched, as the reader could not link it.
    AppendPlanActivityExists(sql, "lhs", period);
    sql << "and exists ( ";
    AppendPlanActivityExists(sql, "rhs", period);
    // The query text is a temporary that lives until this statement ends, which is enough because
    // the constructor runs the select itself.
    DBGetRelativeConstraintBroker<Time> broker(&list, sql.str().c_str());
}

void LoadTemplateRelativeConstraints(ProjectList<TimeSpan>& list, int templateId)
{
    std::ostringstream sql;
    sql << "select c.id, c.project, c.lhs, c.rhs, c.earliest, c.latest "
        << "from "
        << "   TemplateRelativeConstraint c "
        << "where exists ( ";
    // Both ends must belong to the template, so a constraint reaching into another project stays
    // out.
    AppendTemplateActivityExists(sql, "lhs", templateId);
    sql << "and exists ( ";
    AppendTemplateActivityExists(sql, "rhs", templateId);
    DBGetRelativeConstraintBroker<TimeSpan> broker(&list, sql.str().c_str());
}

void SavePlanRelativeConstraints(ProjectList<Time>& list, unsigned& counter)
{
    Save(list, counter);
}

void SaveTemplateRelativeConstraints(ProjectList<TimeSpan>& list, unsigned& counter)
{
    Save(list, counter);
}

void DeleteRemovedPlanRelativeConstraints(ProjectList<Time>& list)
{
    DeleteRemoved(list);
}

void DeleteRemovedTemplateRelativeConstraints(ProjectList<TimeSpan>& list)
{
    DeleteRemoved(list);
}
