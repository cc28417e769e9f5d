#include "db/framework/TableHelpers.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"

#include <algorithm>

#include <cstdio>
#include <string>

namespace
{

class MaxIDBroker : public SQLBroker
{
public:
    explicit MaxIDBroker(const char* table)
    {
        BindResult(&value);
        char sql[160];
        std::snprintf(sql, sizeof sql, "SELECT MAX(id) FROM %s%s", table, ValidIdCondition);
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
    // Any failure but a missing table is also a failure of the compound write in progress: a
    // probe that failed must not let a save skip its work as if there were nothing to do.
    int Error(int code, const char* text) override
    {
        if (!IsMissingTableOrColumn(text)) ReportStorageFailure(code, text);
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

unsigned MaxId(const char* table)
{
    MaxIDBroker broker(table);
    return broker.value;
}

int NextTableId(const char* table, unsigned taken)
{
    const unsigned largest = std::max(MaxId(table), taken);
    if (largest >= LargestStoredId) {
        ReportStorageFailure(-1, IdsUsedUpMessage);
        return 0;
    }
    return static_cast<int>(largest + 1);
}

bool IsMissingTableOrColumn(const char* text)
{
    if (!text) return false;
    const std::string message = text;
    return message.rfind("42S02", 0) == 0 || message.rfind("42S22", 0) == 0 ||
           message.find("no such table") != std::string::npos ||
           message.find("no such column") != std::string::npos;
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
