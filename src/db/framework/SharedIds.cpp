/*
 * Finds the ids that occur in more than one row with a single grouped query, run when a SharedIds
 * is made, and then lets a load ask row by row whether to take it. The answers depend on the order
 * in which the load reads its rows.
 */
#include "db/framework/SharedIds.h"

#include "db/framework/LeftOutRows.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"

namespace
{

class SharedIdsBroker : public SQLBroker
{
public:
    SharedIdsBroker(const std::string& table, const std::string& column, std::set<std::int64_t>& ids)
        : ids_(ids)
    {
        BindResult(&id_);
        const std::string sql =
            "SELECT " + column + " FROM " + table + " GROUP BY " + column + " HAVING COUNT(*) > 1";
        Select(sql.c_str());
    }
    // A table that an older database lacks holds no ids; a load that reads it reports the failure.
    int Error(int code, const char* text) override
    {
        return IsMissingTableOrColumn(text) ? 0 : SQLBroker::Error(code, text);
    }
    void CreateIt() override
    {
        if (id_ != 0) ids_.insert(id_);
    }

private:
    std::set<std::int64_t>& ids_;
    unsigned id_ = 0;
};

} // namespace

SharedIds::SharedIds(const char* table, const char* column) : table_(table)
{
    SharedIdsBroker reader(table_, column, ids_);
}

// An id held once passes on each call. For a shared id 7 the first call reports the row and
// answers true; later calls find 7 in met_ and answer false.
bool SharedIds::First(std::int64_t id)
{
    if (!Holds(id)) return true;
    if (!met_.insert(id).second) return false;
    ReportShownRow(table_.c_str(), id, SecondRowOfId());
    return true;
}
