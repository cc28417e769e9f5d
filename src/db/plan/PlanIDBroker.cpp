/*
 * Moves rows between the Plan table and the plan cache. The constructor brings the table up to its
 * present columns and binds them; a later select passes each row to OnRow, which checks it and
 * inserts a PlanID into the cache. For writing, the caller runs Fill first and then hands the
 * public record to the base class.
 */
#include "db/plan/PlanIDBroker.h"

#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"

#include <memory>

PlanIDBroker::PlanIDBroker() : ObjectBroker<DBPlanID>("Plan")
{
    // The order counts: the index and the added columns need the table, and the closing UPDATE
    // needs the changed column.
    RunCreationStatements(*this, creating_,
                          {"CREATE TABLE Plan (id           INTEGER,tekst        TEXT,"
                           "fra          DATETIME,til          DATETIME)",
                           "CREATE UNIQUE INDEX PlanIndex ON Plan (id)",
                           "ALTER TABLE Plan ADD COLUMN changed      INTEGER",
                           "ALTER TABLE Plan ADD COLUMN changed_from DATETIME",
                           "ALTER TABLE Plan ADD COLUMN changed_to   DATETIME",
                           // Rows older than the column hold NULL there, which no keyed write would find.
                           "UPDATE Plan SET changed = 0 WHERE changed IS NULL"});
    BindMember("id", &DBPlanID::id, 1);
    BindMember("fra", &DBPlanID::fra);
    BindMember("til", &DBPlanID::til);
    BindMember("tekst", &DBPlanID::tekst);
    // Not a key: an edit that sets the flag must still find its row by id.
    BindMember("changed", &DBPlanID::changed);
    BindMember("changed_from", &DBPlanID::changed_from);
    BindMember("changed_to", &DBPlanID::changed_to);
}

int PlanIDBroker::Error(int code, const char* text)
{
    // CREATE TABLE and ADD COLUMN fail on a table or column that is already there, so failures are
    // ignored while creating_ is set.
    return creating_ ? 0 : ObjectBroker<DBPlanID>::Error(code, text);
}

void PlanIDBroker::OnRow(DBPlanID* row)
{
    if (LeftOut("Plan", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // This test comes before the cache is touched, so a plan with a faulty title is not listed.
    if (LeftOut("Plan", row->id, LongTextFault(AnyTextWasCut(), {{row->tekst, NameCharacters}}))) return;
    // A plan whose period is not one is listed as stored; it is not opened, and says why then.
    if (GetPlanIDMap().Find(row->id)) {
        LeftOut("Plan", row->id, SecondRowOfId());
        return;
    }
    const Range<Time> period(TimestampToDate(row->fra), TimestampToDate(row->til));
    // The two stored dates count only when the flag is set; otherwise they are ignored in favour
    // of the fixed unchanged period.
    const Range<Time> changedPeriod =
        row->changed != 0 ? Range<Time>(TimestampToDate(row->changed_from), TimestampToDate(row->changed_to))
                          : PlanID::UnchangedPeriod();
    auto plan = std::make_unique<PlanID>(row->id, row->tekst, period, row->changed, changedPeriod);
    // These keep what was read, apart from the plan's own period.
    plan->readPeriod = period;
    plan->readDates = StampText(row->fra) + " to " + StampText(row->til);
    GetPlanIDMap().Insert(std::move(plan));
}

void PlanIDBroker::Fill(const PlanID& plan)
{
    // The record is reused for reading and writing, so it is emptied first; nothing of an earlier
    // row, such as the end of a longer title, stays behind.
    record = DBPlanID{};
    record.id = plan.id;
    record.fra = TimeToTimestamp(plan.period.From());
    record.til = TimeToTimestamp(plan.period.To());
    CopyColumnText(record.tekst, plan.name.Chars(), NameCharacters);
    record.changed = plan.changed;
    record.changed_from = TimeToTimestamp(plan.changedPeriod.From());
    record.changed_to = TimeToTimestamp(plan.changedPeriod.To());
}
