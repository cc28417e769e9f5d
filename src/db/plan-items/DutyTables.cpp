#include "db/plan-items/DutyTables.h"

#include "platform/broker/Broker.h"

void CreatePlanDutyTables(Broker& broker)
{
    broker.Execute(
        "CREATE TABLE PlanDuty (id       INTEGER,resource INTEGER,info     INTEGER,fra      DATETIME,til "
        "     DATETIME)");
    broker.Execute("CREATE UNIQUE INDEX PlanDutyId ON PlanDuty (id)");
    broker.Execute("CREATE UNIQUE INDEX PlanDutyFrom ON PlanDuty (fra,id)");
    broker.Execute(
        "CREATE TABLE PlanDutyResourceApplication (id          INTEGER,vagt        INTEGER,requirement "
        "INTEGER)");
    broker.Execute("CREATE UNIQUE INDEX PlanDutyResourceApplicationId ON PlanDutyResourceApplication (id)");
    broker.Execute(
        "CREATE UNIQUE INDEX PlanDutyResourceApplicationVagt ON PlanDutyResourceApplication (vagt,id)");
}

void CreateTemplateDutyTables(Broker& broker)
{
    broker.Execute("CREATE TABLE TemplateDuty (id       INTEGER,resource INTEGER,info     INTEGER,skabelon "
                   "INTEGER,fra      DATETIME,til      DATETIME)");
    broker.Execute("CREATE UNIQUE INDEX TemplateDutyId ON TemplateDuty (id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateDutyFrom ON TemplateDuty (skabelon,fra,id)");
    broker.Execute("CREATE TABLE TemplateDutyResourceApplication (id          INTEGER,vagt        "
                   "INTEGER,requirement INTEGER)");
    broker.Execute(
        "CREATE UNIQUE INDEX TemplateDutyResourceApplicationId ON TemplateDutyResourceApplication (id)");
    broker.Execute("CREATE UNIQUE INDEX TemplateDutyResourceApplicationVagt ON "
                   "TemplateDutyResourceApplication (vagt,id)");
}
