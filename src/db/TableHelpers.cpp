/*
 * Answers small questions about tables: largest id, a count, existence and size. Each function
 * builds a broker whose constructor binds a variable and runs the statement at once, then reads
 * the variable. The brokers differ mainly in their treatment of errors: two override Error to stay
 * silent, while the other two leave errors to the base class.
 */
#include "db/TableHelpers.h"

#include "db/SQLBroker.h"
#include "db/SimpleBuffer.h"

#include <climits>
#include <cstdio>

namespace
{

class MaxIDBroker : public SQLBroker
{
public:
    // The variable is bound before the select, so the fetched value has somewhere to go. An empty
    // table has no maximum and leaves 0.
    explicit MaxIDBroker(const char* table)
    {
        BindResult(&value);
        char sql[128];
        std::snprintf(sql, sizeof sql, "SELECT MAX(id) FROM %s", table);
        Select(sql);
    }
    unsigned value = 0;
};

class ExistsBroker : public SQLBroker
{
public:
    explicit ExistsBroker(const char* statement)
    {
        BindResult(&count);
        Select(statement);
    }
    // A failed statement is not reported; count keeps its 0, so callers cannot tell it from a true
    // count of zero.
    int Error(int, const char*) override { return 0; }
    unsigned count = 0;
};

class TableExistsBroker : public SQLBroker
{
public:
    explicit TableExistsBroker(const char* table)
    {
        BindResult(&count);
        static char sql[256];
        std::snprintf(sql, sizeof sql, "SELECT COUNT(*) FROM %s", table);
        Select(sql);
    }
    // The error itself is the answer: it turns found from 1 to 0. An existing table without rows
    // has count 0 but still found 1, which is why TableExists reads found.
    int Error(int, const char*) override
    {
        found = 0;
        return 0;
    }
    unsigned count = 0;
    int found = 1;
};

class TableSizeBroker : public SQLBroker
{
public:
    explicit TableSizeBroker(const char* table)
    {
        BindResult(&count);
        char sql[128];
        std::snprintf(sql, sizeof sql, "SELECT COUNT(*) FROM %s", table);
        Select(sql);
    }
    unsigned count = 0;
};

} // namespace

// The value 2147483647 is returned as it is, while 2147483648 and above give 0. A stored -1 read
// as unsigned is 4294967295 and so gives 0 as well.
unsigned MaxId(const char* table)
{
    MaxIDBroker broker(table);
    // A negative id written by another program must not push new ids past the range of an id.
    return broker.value > static_cast<unsigned>(INT_MAX) ? 0 : broker.value;
}

unsigned CountBySql(const char* statement)
{
    ExistsBroker broker(statement);
    return broker.count;
}

int TableExists(const char* table)
{
    TableExistsBroker broker(table);
    return broker.found;
}

unsigned TableSize(const char* table)
{
    TableSizeBroker broker(table);
    return broker.count;
}
