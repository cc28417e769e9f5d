/*
 * Collects stored not-available periods by id while it is being constructed, converting the
 * timestamps and checking nothing.
 */
#include "db/plan/DBStoredTaskPeriodeBroker.h"

#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TimestampConversion.h"

DBStoredTaskPeriodeBroker::DBStoredTaskPeriodeBroker(std::map<int, StoredTaskPeriode>& rows,
                                                     const Range<Time>& period)
    : ObjectBroker<DBPlanPeriode>("TaskNotDisp"), rows_(rows)
{
    BindMember("id", &DBPlanPeriode::id, 1);
    BindMember("task", &DBPlanPeriode::task);
    BindMember("fra", &DBPlanPeriode::fra);
    BindMember("til", &DBPlanPeriode::til);
    AutoSelect(DatedWhere("    fra < ", period, " and til > ").c_str(), nullptr, 0);
}

void DBStoredTaskPeriodeBroker::OnRow(DBPlanPeriode* row)
{
    // Assigning by id means that, if two rows carry the same id, the one read later replaces the
    // earlier.
    rows_[row->id] =
        StoredTaskPeriode{row->task, Range<Time>(TimestampToTime(row->fra), TimestampToTime(row->til))};
}
