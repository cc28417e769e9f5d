#include "DatabaseFixture.h"

#include "db/SQLBroker.h"

void RunSql(const char* statement)
{
    SQLBroker broker;
    broker.Execute(statement);
}
