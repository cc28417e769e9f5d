/*
 * Holds the creation statements and names of the decision point tables, one specialization for
 * Time (the Plan tables) and one for TimeSpan (the Template tables). Brokers run the creation each
 * time they are constructed and mute its errors, so the statements fail harmlessly once the schema
 * exists.
 */
#include "db/constraints/DecisionPointTables.h"

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/broker/Broker.h"

template <> void CreateDecisionPointTable<Time>(Broker& broker)
{
    // The columns serve the bindings of the readers and writers by name, so a renamed column must
    // change there too.
    broker.Execute(
        "CREATE TABLE PlanDecisionPoint (id       INTEGER,activity INTEGER,earliest INTEGER,latest   "
        "INTEGER)");
    // Allows one row per id. It cannot be built over rows that already share an id, and the reader
    // drops repeated ids on its own.
    broker.Execute("CREATE UNIQUE INDEX PlanDecisionPointId ON PlanDecisionPoint (id)");
    // Leads with activity to serve the join from activities to their points.
    broker.Execute("CREATE UNIQUE INDEX PlanDecisionPointActivity ON PlanDecisionPoint (activity,id)");
}

template <> void CreateDecisionPointTable<TimeSpan>(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE TemplateDecisionPoint (id       INTEGER,activity INTEGER,earliest INTEGER,latest   "
        "INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateDecisionPointId ON TemplateDecisionPoint (id)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateDecisionPointActivity ON TemplateDecisionPoint (activity,id)");
}

template <> void CreateDecisionPointNotesTable<Time>(Broker& broker)
{
    broker.Execute("CREATE TABLE PlanDecisionPointNotes (decision INTEGER,seq      INTEGER,tekst    TEXT)");
    // Permits a piece number once per decision point, which is why the old pieces must be deleted
    // before new ones are numbered from 0.
    broker.Execute(
        "CREATE UNIQUE INDEX PlanDecisionPointNotesIndex ON PlanDecisionPointNotes (decision,seq)");
}

template <> void CreateDecisionPointNotesTable<TimeSpan>(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE TemplateDecisionPointNotes (decision INTEGER,seq      INTEGER,tekst    TEXT)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateDecisionPointNotesIndex ON TemplateDecisionPointNotes (decision,seq)");
}

// The names returned from here on are spliced into SQL and must equal those in the creation
// statements.
template <> const char* DecisionPointTable<Time>()
{
    return "PlanDecisionPoint";
}
template <> const char* DecisionPointTable<TimeSpan>()
{
    return "TemplateDecisionPoint";
}
template <> const char* DecisionPointNotesTable<Time>()
{
    return "PlanDecisionPointNotes";
}
template <> const char* DecisionPointNotesTable<TimeSpan>()
{
    return "TemplateDecisionPointNotes";
}
