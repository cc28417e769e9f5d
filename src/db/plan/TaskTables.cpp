/*
 * Creates the four task tree tables by handing lists of SQL statements to RunCreationStatements,
 * each list with its table before the indexes on it. Within a list the commas separate statements,
 * while neighbouring literals without a comma join into a single one.
 */
#include "db/plan/TaskTables.h"

#include "db/framework/CreationProtocol.h"

void CreateTaskTable(Broker& broker, int& creating)
{
    RunCreationStatements(broker, creating,
                          {"CREATE TABLE Task (id       INTEGER,taskType INTEGER,fra      DATETIME,til      "
                           "DATETIME,seq      INTEGER)",
                           "CREATE UNIQUE INDEX TaskIndex ON Task (id)"});
}

void CreateTaskNotDispTable(Broker& broker, int& creating)
{
    // Since id is already unique by itself, the index on (task,id) rules out nothing more; it
    // helps to find the rows of one task.
    RunCreationStatements(broker, creating,
                          {"CREATE TABLE TaskNotDisp (id   INTEGER,task INTEGER,fra  DATETIME,til  DATETIME)",
                           "CREATE UNIQUE INDEX TaskNotDispId ON TaskNotDisp (id)",
                           "CREATE UNIQUE INDEX TaskNotDispTask ON TaskNotDisp (task,id)"});
}

void CreateTaskStructureTable(Broker& broker, int& creating)
{
    // No unique index covers parent and child, so a pair can have several links, as when a child
    // left and came back.
    RunCreationStatements(broker, creating,
                          {"CREATE TABLE TaskStructure (id     INTEGER,parent INTEGER,child  INTEGER,fra    "
                           "DATETIME,til    DATETIME)",
                           "CREATE UNIQUE INDEX TaskStructureIndex ON TaskStructure (id)"});
}

void CreateTemplateTaskStructureTable(Broker& broker, int& creating)
{
    RunCreationStatements(broker, creating,
                          {"CREATE TABLE TemplateTaskStructure (id       INTEGER,template INTEGER,taskType "
                           "INTEGER,parent   INTEGER,seq      INTEGER)",
                           "CREATE UNIQUE INDEX TemplateTaskStructureId ON TemplateTaskStructure (id)",
                           "CREATE UNIQUE INDEX TemplateTaskStructureTemplate ON TemplateTaskStructure "
                           "(template,id)"});
}
