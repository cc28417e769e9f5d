/*
 * Holds the schema of the requirement tables and their names, with one specialization for the plan
 * and one for the templates. A requirement row belongs to an activity, and its accepted
 * competences are rows of a second table that point back to it. The saving code builds its SQL
 * from the names returned here, so they must match the creation statements.
 */
#include "db/projects/ProjectRequirementTables.h"

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/broker/Broker.h"

// Each table comes before its indexes. The statements are issued at every construction of a
// requirement broker, so on an existing schema they are expected to fail.
template <> void CreateProjectRequirementTables<Time>(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE PlanProjectActivityResourceRequirement (Id              INTEGER,ProjectActivity "
        "INTEGER,tekst           TEXT)");
    // If the table already holds an id twice, this index cannot be created and the caller's flag
    // hides that, so a reader cannot count on unique ids.
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityResourceRequirementId ON "
                   "PlanProjectActivityResourceRequirement (id)");
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityResourceRequirementActivity ON "
                   "PlanProjectActivityResourceRequirement (ProjectActivity,id)");
    broker.Execute(
        "CREATE TABLE PlanProjectActivityAcceptedQualification (Requirement   INTEGER,Priority      "
        "INTEGER,Qualification INTEGER)");
    // The priority is part of the key: one competence may stand at two priorities of a
    // requirement, but not twice at the same one.
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityAcceptedQualificationIndex ON "
                   "PlanProjectActivityAcceptedQualification (Requirement,Priority,Qualification)");
}

// The same columns and indexes as for the plan, under names of their own.
template <> void CreateProjectRequirementTables<TimeSpan>(Broker& broker)
{
    broker.Execute("CREATE TABLE TemplateProjectActivityResourceRequirement (Id              "
                   "INTEGER,ProjectActivity INTEGER,tekst           TEXT)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectActivityResourceRequirementId ON "
                   "TemplateProjectActivityResourceRequirement (id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectActivityResourceRequirementActivity ON "
                   "TemplateProjectActivityResourceRequirement (ProjectActivity,id)");
    broker.Execute(
        "CREATE TABLE TemplateProjectActivityAcceptedQualification (Requirement   INTEGER,Priority      "
        "INTEGER,Qualification INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectActivityAcceptedQualificationIndex ON "
                   "TemplateProjectActivityAcceptedQualification (Requirement,Priority,Qualification)");
}

// The names are string literals, so callers may keep the pointer.
template <> const char* RequirementTableName<Time>()
{
    return "PlanProjectActivityResourceRequirement";
}
template <> const char* RequirementTableName<TimeSpan>()
{
    return "TemplateProjectActivityResourceRequirement";
}
template <> const char* AcceptedQualificationTableName<Time>()
{
    return "PlanProjectActivityAcceptedQualification";
}
template <> const char* AcceptedQualificationTableName<TimeSpan>()
{
    return "TemplateProjectActivityAcceptedQualification";
}
