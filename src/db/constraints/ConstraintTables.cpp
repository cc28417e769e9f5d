/*
 * Holds the schema of the constraint tables and their names, one specialization for plans (Time)
 * and one for templates (TimeSpan). Code written once for both time types picks its table through
 * these functions. The create functions only send statements to the broker they are given and
 * return nothing, so that broker's Error decides what becomes of a failure.
 */
#include "db/constraints/ConstraintTables.h"

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/broker/Broker.h"

template <> void CreateRelativeConstraintTable<Time>(Broker& broker)
{
    // The result is not looked at, so the index statements run even if the table exists, and an
    // index that is missing is added then.
    broker.Execute(
        "CREATE TABLE PlanRelativeConstraint (id INTEGER, project INTEGER, lhs INTEGER, rhs INTEGER, "
        "earliest INTEGER, latest INTEGER)");
    broker.Execute("CREATE INDEX PlanRelativeConstraintId ON PlanRelativeConstraint (id)");
    broker.Execute("CREATE INDEX PlanRelativeConstraintProject ON PlanRelativeConstraint (project,id)");
}

template <> void CreateRelativeConstraintTable<TimeSpan>(Broker& broker)
{
    broker.Execute("CREATE TABLE TemplateRelativeConstraint (id INTEGER, project INTEGER, lhs INTEGER, rhs "
                   "INTEGER, earliest INTEGER, latest INTEGER)");
    // The template's indexes belong on the template table; on the plan table they would make
    // its non-unique indexes unique.
    broker.Execute("CREATE UNIQUE INDEX SkabelonRelativeConstraintId ON TemplateRelativeConstraint (id)");
    broker.Execute(
        "CREATE UNIQUE INDEX SkabelonRelativeConstraintProject ON TemplateRelativeConstraint (project,id)");
}

template <> void CreateAbsoluteConstraintTable<Time>(Broker& broker)
{
    // Unlike the relative constraints, which store integers, the limits here are dates.
    broker.Execute(
        "CREATE TABLE PlanAbsoluteConstraint (id       INTEGER,activity INTEGER,earliest DATETIME,latest "
        "  DATETIME)");
    broker.Execute("CREATE UNIQUE INDEX PlanAbsoluteConstraintId ON PlanAbsoluteConstraint (id)");
    // Unique over the pair, so it does not stop two constraints of one activity: rows 5 and 9 of
    // activity 3 both fit. The loader settles which one counts.
    broker.Execute(
        "CREATE UNIQUE INDEX PlanAbsoluteConstraintActivity ON PlanAbsoluteConstraint (activity,id)");
}

template <> void CreateAbsoluteConstraintTable<TimeSpan>(Broker& broker)
{
    // DATETIME here as well, though a template counts in time spans; DBAbsoluteConstraint converts
    // them to timestamps.
    broker.Execute("CREATE TABLE TemplateAbsoluteConstraint (id       INTEGER,activity INTEGER,earliest "
                   "DATETIME,latest   DATETIME)");
    broker.Execute("CREATE UNIQUE INDEX TemplateAbsoluteConstraintId ON TemplateAbsoluteConstraint (id)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateAbsoluteConstraintActivity ON TemplateAbsoluteConstraint (activity,id)");
}

template <> const char* RelativeConstraintTable<Time>()
{
    return "PlanRelativeConstraint";
}
template <> const char* RelativeConstraintTable<TimeSpan>()
{
    return "TemplateRelativeConstraint";
}
// DBGetAbsoluteConstraintBroker and the load queries spell the absolute table names themselves, so
// a new name must be entered there too.
template <> const char* AbsoluteConstraintTable<Time>()
{
    return "PlanAbsoluteConstraint";
}
template <> const char* AbsoluteConstraintTable<TimeSpan>()
{
    return "TemplateAbsoluteConstraint";
}
