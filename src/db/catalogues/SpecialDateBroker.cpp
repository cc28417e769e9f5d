/*
 * Loads and stores the special dates of table SpecialDate, converting between Time and the stored
 * timestamp. Loading points the broker at the caller's list, and OnRow appends each readable date
 * to it. Storing reuses the broker's one record for every statement.
 */
#include "db/catalogues/SpecialDateBroker.h"

#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"
#include <string>

SpecialDateBroker::SpecialDateBroker() : ObjectBroker<DBSpecialDate>("SpecialDate")
{
    BindMember("dato", &DBSpecialDate::dato, 1);
    // A date is a special day once, however many rows hold it: deleting it removes them all.
    ReachEveryRowOfKey();
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE SpecialDate (dato DATETIME)", "CREATE INDEX SpecialDateIndex ON SpecialDate (dato)"});
}

int SpecialDateBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBSpecialDate>::Error(code, text);
}

void SpecialDateBroker::OnRow(DBSpecialDate* row)
{
    Time day;
    // An empty text means that day was filled; otherwise the text is the reason given in the
    // report, and the row adds no date.
    const std::string fault = ReadStoredMoment("date", row->dato, day);
    if (!fault.empty()) {
        ReportLeftOutRow("SpecialDate", StampText(row->dato), fault);
        return;
    }
    if (target) target->push_back(day);
}

void LoadSpecialDates(std::vector<Time>& dates)
{
    SpecialDateBroker broker;
    // Must be set before the select runs, because OnRow drops the dates when there is no target.
    broker.target = &dates;
    broker.AutoSelect(nullptr, nullptr, 0);
}

void StoreSpecialDates(const std::vector<Time>& toDelete, const std::vector<Time>& toInsert)
{
    SpecialDateBroker broker;
    // Deleting comes first, so a date that stands in both lists ends with a row instead of losing
    // it.
    for (const Time& date : toDelete) {
        broker.record.dato = TimeToTimestamp(date);
        broker.Delete(&broker.record);
    }
    for (const Time& date : toInsert) {
        broker.record.dato = TimeToTimestamp(date);
        broker.Insert(&broker.record);
    }
}
