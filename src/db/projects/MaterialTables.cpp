/*
 * Issues the statements that create the two material tables and their indexes. They are sent on
 * every call, whether or not the table exists, and no result is checked here, so an existing table
 * does not keep the indexes from being tried.
 */
#include "db/projects/MaterialTables.h"

#include "platform/broker/Broker.h"

void CreatePlanMaterialTable(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE PlanProjectActivityMaterial (id               INTEGER,projectActivity  "
        "INTEGER,provider         INTEGER,external_id      TEXT,title            TEXT,unit             "
        "TEXT,amount           TEXT,offset           INTEGER,state            INTEGER,delivery         "
        "DATETIME,deliveryTimeSpan INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityMaterialId ON PlanProjectActivityMaterial(id)");
    // As id is already unique, this index adds no further restriction; it serves lookups by
    // activity, its leading column.
    broker.Execute("CREATE UNIQUE INDEX PlanProjectActivityMaterialActivity ON "
                   "PlanProjectActivityMaterial(projectActivity,id)");
}

// Has no state, delivery or lead time columns; the template reader sets the state to 0 itself.
void CreateTemplateMaterialTable(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE TemplateProjectActivityMaterial (id               INTEGER,projectActivity  "
        "INTEGER,provider         INTEGER,external_id      TEXT,title            TEXT,unit             "
        "TEXT,amount           TEXT,offset           INTEGER)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateProjectActivityMaterialId ON TemplateProjectActivityMaterial(id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateProjectActivityMaterialActivity ON "
                   "TemplateProjectActivityMaterial(projectActivity,id)");
}
