/*
 * Hands one SQL statement to a broker that lives for that call.
 */
#include "DatabaseFixture.h"

#include "db/framework/SQLBroker.h"

void RunSql(const char* statement)
{
    SQLBroker broker;
    broker.Execute(statement);
}
