#include "db/plan-items/ActivityTables.h"

#include "platform/broker/Broker.h"

void CreatePlanActivityTables(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE PlanActivity (id\t\t\t\tINTEGER,task\t\t\tINTEGER,fra\t\t\tDATETIME,til\t\t\tDATETIME,"
        "info\t\t\tINTEGER)");
    broker.Execute("CREATE UNIQUE INDEX PlanActivityId ON PlanActivity (id)");
    broker.Execute("CREATE UNIQUE INDEX PlanActivityFrom ON PlanActivity (fra,id)");
    broker.Execute("CREATE TABLE PlanActivityResourceRequirement (id          INTEGER,activity    "
                   "INTEGER,requirement INTEGER)");
    broker.Execute(
        "CREATE UNIQUE INDEX PlanActivityResourceRequirementId ON PlanActivityResourceRequirement (id)");
    broker.Execute("CREATE UNIQUE INDEX PlanActivityResourceRequirementActivity ON "
                   "PlanActivityResourceRequirement (activity,id)");
}

void CreateTemplateActivityTables(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE TemplateActivity (id       INTEGER,task     INTEGER,skabelon INTEGER,fra      "
        "DATETIME,til      DATETIME,info     INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateActivityId ON TemplateActivity (id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateActivityFrom ON TemplateActivity (skabelon,fra,id)");
    broker.Execute("CREATE TABLE TemplateActivityResourceRequirement (id          INTEGER,activity    "
                   "INTEGER,requirement INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX TemplateActivityResourceRequirementId ON "
                   "TemplateActivityResourceRequirement (id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateActivityResourceRequirementActivity ON "
                   "TemplateActivityResourceRequirement (activity,id)");
}
