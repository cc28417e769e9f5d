/*
 * Creates the project and project-activity tables for plans and, under their own names, the same
 * for templates. Both functions run an identical pattern on the caller's broker: create the
 * project table and its index, create the activity table and its indexes, then add four further
 * columns to the project table. No result is looked at, so a statement that fails does not stop
 * the ones after it.
 */
#include "db/projects/ProjectTables.h"

#include "platform/broker/Broker.h"

void CreatePlanProjectTables(Broker& broker)
{
    broker.Execute("CREATE TABLE PlanProject ( id         INTEGER,title      TEXT,site       TEXT,color      "
                   "INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX PlanProjectIndex ON PlanProject (id)");
    broker.Execute(
        "CREATE TABLE PlanProjectActivity (id           INTEGER,project      INTEGER,title        "
        "TEXT,site         TEXT,fra          DATETIME,til          DATETIME,sz           INTEGER,task "
        "        INTEGER,progressFrom DATETIME,progressTo   DATETIME,progress     INTEGER,progressDate "
        "DATETIME,fixed        INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityId ON PlanProjectActivity (id)");
    // The id is unique by itself already, so adding it to the key refuses no further row; the
    // index puts the activities of one project together.
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityProject ON PlanProjectActivity (project,id)");
    // Ending the key with the id lets two activities of one project share the same period: equal
    // fra, til and project still differ in id.
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityTime ON PlanProjectActivity (fra,til,project,id)");
    // The four added columns are missing from the CREATE above, so a fresh table and an existing
    // one without them both get them here. A new column belongs in this list too: put into the
    // CREATE alone, it would never reach a table that already exists.
    broker.Execute("ALTER TABLE PlanProject ADD COLUMN mandays INTEGER");
    broker.Execute("ALTER TABLE PlanProject ADD COLUMN planneddays INTEGER");
    broker.Execute("ALTER TABLE PlanProject ADD COLUMN shortTitle TEXT");
    broker.Execute("ALTER TABLE PlanProject ADD COLUMN startAt INTEGER");
}

void CreateTemplateProjectTables(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE TemplateProject (id         INTEGER,title      TEXT,site       TEXT,color      "
        "INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectIndex ON TemplateProject (id)");
    broker.Execute(
        "CREATE TABLE TemplateProjectActivity (id           INTEGER,project      INTEGER,title        "
        "TEXT,site         TEXT,fra          DATETIME,til          DATETIME,sz           INTEGER,task "
        "        INTEGER,progressFrom DATETIME,progressTo   DATETIME,progress     INTEGER,progressDate "
        "DATETIME,fixed        INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectActivityId ON TemplateProjectActivity (id)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateProjectActivityProject ON TemplateProjectActivity (project,id)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateProjectActivityTime ON TemplateProjectActivity (fra,til,project,id)");
    // Keep these additions in step with those of PlanProject.
    broker.Execute("ALTER TABLE TemplateProject ADD COLUMN mandays INTEGER");
    broker.Execute("ALTER TABLE TemplateProject ADD COLUMN planneddays INTEGER");
    broker.Execute("ALTER TABLE TemplateProject ADD COLUMN shortTitle TEXT");
    broker.Execute("ALTER TABLE TemplateProject ADD COLUMN startAt INTEGER");
}
