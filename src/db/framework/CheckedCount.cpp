#include "db/framework/CheckedCount.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/TableHelpers.h"

namespace
{

class CheckedCountBroker : public SQLBroker
{
public:
    explicit CheckedCountBroker(const char* statement)
    {
        BindResult(&count);
        result = Select(statement);
    }
    int Error(int code, const char*) override
    {
        failed = code ? code : -1;
        return failed;
    }

    unsigned count = 0;
    int result = 0;
    int failed = 0;
};

} // namespace

int CheckedCount(const char* statement, unsigned& count)
{
    CheckedCountBroker broker(statement);
    count = broker.count;
    if (broker.failed) return broker.failed;
    return broker.result;
}

int TableMissing(const char* table, const char* knownTable)
{
    return !TableExists(table) && TableExists(knownTable) ? 1 : 0;
}
