#include "db/framework/UnselectedRows.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"

#include <sstream>
#include <string>

namespace
{

class DatedRowsBroker : public SQLBroker
{
public:
    DatedRowsBroker(const char* table, const std::string& sql,
                    const std::function<std::string(const DatedRow&)>& reason,
                    const std::function<void(const DatedRow&)>& also)
        : table_(table), reason_(reason), also_(also)
    {
        BindResults(&row_.id, &row_.owner, &row_.fra, &row_.til);
        Select(sql.c_str());
    }
    // A table that an older database lacks holds no rows.
    int Error(int code, const char* text) override
    {
        return IsMissingTableOrColumn(text) ? 0 : SQLBroker::Error(code, text);
    }
    void CreateIt() override
    {
        LeftOut(table_, row_.id, reason_(row_));
        if (also_) also_(row_);
    }

private:
    const char* table_;
    const std::function<std::string(const DatedRow&)>& reason_;
    const std::function<void(const DatedRow&)>& also_;
    DatedRow row_;
};

} // namespace

void LeaveOutDatedRows(const char* table, const std::string& select,
                       const std::function<std::string(const DatedRow&)>& reason,
                       const std::function<void(const DatedRow&)>& also)
{
    DatedRowsBroker reader(table, select, reason, also);
}

void ReportUnselectedDatedRows(const char* table, const char* owner, const Range<Time>& period,
                               const std::function<void(const DatedRow&)>& also)
{
    std::ostringstream sql;
    sql << "SELECT id, " << owner << ", fra, til FROM " << table
        << " WHERE fra IS NULL OR til IS NULL OR (fra >= ";
    FormatSqlDate(sql, period.From()) << " AND fra < ";
    FormatSqlDate(sql, period.To()) << " AND til <= ";
    FormatSqlDate(sql, period.From()) << ")";
    LeaveOutDatedRows(
        table, sql.str(),
        [](const DatedRow& row) {
            Range<Time> period;
            return ReadStoredPeriod(row.fra, row.til, period);
        },
        also);
}
