/*
 * Reads table WorkHourProfile into WorkHourProfileList and writes single profiles back. A row
 * holds a whole week, with four numbered columns for each day, which BindDayColumn ties to the
 * array of days inside record. OnRow checks the complete row before it builds anything, skips a
 * profile that the list already has, and otherwise files a new one and fills its days. The writes
 * go the other way, from the profile through record to the base class.
 */
#include "db/catalogues/WorkHourProfileBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/MinutesToTimeSpan.h"
#include "db/framework/TableHelpers.h"

#include "db/framework/StoredValues.h"
#include <cstddef>
#include <string>

namespace
{

// Binds one int column of a weekday to its field, found by its byte position in the record.
void BindDayColumn(const std::string& column, int day, int DBWorkHourDay::*field)
{
    // A field inside an array element has no member pointer of its own in the record, so its
    // position is measured on a real object. The distance from the start of probe is the same in
    // every record; for day 2 it is the start of days, plus two whole days, plus the place of the
    // field within a day.
    static const DBWorkHourProfile probe{};
    const char* base = reinterpret_cast<const char*>(&probe);
    const char* at = reinterpret_cast<const char*>(&(probe.days[day].*field));
    new MemberBuffer<DBWorkHourProfile, int>(column.c_str(), static_cast<std::size_t>(at - base), 0);
}

} // namespace

WorkHourProfileBroker::WorkHourProfileBroker() : ObjectBroker<DBWorkHourProfile>("WorkHourProfile")
{
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE WorkHourProfile (id        INTEGER,sequence  INTEGER,title     TEXT,hidden    INTEGER,"
         "from0     INTEGER,to0       INTEGER,breaks0   INTEGER,off0      INTEGER,"
         "from1     INTEGER,to1       INTEGER,breaks1   INTEGER,off1      INTEGER,"
         "from2     INTEGER,to2       INTEGER,breaks2   INTEGER,off2      INTEGER,"
         "from3     INTEGER,to3       INTEGER,breaks3   INTEGER,off3      INTEGER,"
         "from4     INTEGER,to4       INTEGER,breaks4   INTEGER,off4      INTEGER,"
         "from5     INTEGER,to5       INTEGER,breaks5   INTEGER,off5      INTEGER,"
         "from6     INTEGER,to6       INTEGER,breaks6   INTEGER,off6      INTEGER)",
         "CREATE INDEX WorkHourProfileIndex ON WorkHourProfile (id)"});
    BindMember("id", &DBWorkHourProfile::id, 1);
    BindMember("sequence", &DBWorkHourProfile::sequence);
    BindMember("title", &DBWorkHourProfile::title);
    BindMember("hidden", &DBWorkHourProfile::hidden);
    // For d = 2 this binds from2, to2, breaks2 and off2. The names must match the CREATE TABLE
    // statement above, so a change to the columns has to be made in both places.
    for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
        std::string digit = std::to_string(d);
        BindDayColumn("from" + digit, d, &DBWorkHourDay::from);
        BindDayColumn("to" + digit, d, &DBWorkHourDay::to);
        BindDayColumn("breaks" + digit, d, &DBWorkHourDay::breaks);
        BindDayColumn("off" + digit, d, &DBWorkHourDay::off);
    }
}

int WorkHourProfileBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBWorkHourProfile>::Error(code, text);
}

void WorkHourProfileBroker::OnRow(DBWorkHourProfile* row)
{
    // The id is bound first and so has index 0.
    if (LeftOut("WorkHourProfile", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // This set sees repeats only within one broker. A later load with a new broker starts with an
    // empty set and relies on the look into the list below.
    if (!read_.insert(row->id).second) {
        LeftOut("WorkHourProfile", row->id, SecondRowOfId());
        return;
    }
    // All days are checked before the profile is built, so one bad day leaves out the whole
    // profile and not just that day.
    for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
        const auto& day = row->days[d];
        std::string fault =
            NumberFault("start of a day in minutes", day.from, -LargestMinutes, LargestMinutes);
        if (fault.empty())
            fault = NumberFault("end of a day in minutes", day.to, -LargestMinutes, LargestMinutes);
        if (fault.empty())
            fault = NumberFault("breaks of a day in minutes", day.breaks, -LargestMinutes, LargestMinutes);
        if (LeftOut("WorkHourProfile", row->id, fault)) return;
    }
    if (LeftOut("WorkHourProfile", row->id, LongTextFault(AnyTextWasCut(), {{row->title, NameCharacters}})))
        return;
    Row<WorkHourProfile> key(row->sequence, row->id);
    // A profile already loaded keeps its identity: employees hold references to it.
    if (WorkHourProfileList->Find(key)) return;
    auto* profile = new WorkHourProfile(row->id, row->sequence, row->title, row->hidden);
    // The list holds the pointer, so the days filled in below reach the filed profile.
    WorkHourProfileList->Insert(key, profile);
    for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
        WorkHourDay& day = profile->GetDays()[static_cast<std::size_t>(d)];
        // From 480, to 960 and breaks 30 become a day from 8 to 16 hours with half an hour of
        // breaks.
        day.period =
            Range<TimeSpan>(MinutesToTimeSpan(row->days[d].from), MinutesToTimeSpan(row->days[d].to));
        day.breaks = MinutesToTimeSpan(row->days[d].breaks);
        day.off = row->days[d].off;
    }
}

int WorkHourProfileBroker::Insert(WorkHourProfile& profile)
{
    const int id = NextTableId("WorkHourProfile");
    // Given up before SetId, so the profile is unchanged and no statement is run.
    if (id == 0) return -1;
    profile.SetId(id);
    record.Fill(profile);
    return ObjectBroker<DBWorkHourProfile>::Insert(&record);
}

int WorkHourProfileBroker::Update(const WorkHourProfile& profile)
{
    record.Fill(profile);
    return ObjectBroker<DBWorkHourProfile>::Update(&record);
}

int WorkHourProfileBroker::Delete(const WorkHourProfile& profile)
{
    record.Fill(profile);
    return ObjectBroker<DBWorkHourProfile>::Delete(&record);
}
