/*
 * Reads and writes the header rows of duty templates. With a target list, OnRow checks each row
 * and appends a header for those that pass; without one, the broker serves writing, where Fill
 * prepares the public record. The constructor creates the table if needed before binding its
 * columns.
 */
#include "db/templates/DutyTemplateIDBroker.h"

#include "core/plan/DutyTemplateID.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"

#include <string>

DutyTemplateIDBroker::DutyTemplateIDBroker(List* target)
    : ObjectBroker<DBDutyTemplateID>("DutyTemplatePlan"), target_(target)
{
    RunCreationStatements(
        *this, creating_,
        {"CREATE TABLE DutyTemplatePlan (id        INTEGER,title     TEXT,weeks     INTEGER,"
         "fra       DATETIME,til       DATETIME)",
         "CREATE UNIQUE INDEX DutyTemplatePlanIndex ON DutyTemplatePlan (id)"});
    BindMember("id", &DBDutyTemplateID::id, 1);
    BindMember("title", &DBDutyTemplateID::title);
    BindMember("weeks", &DBDutyTemplateID::weeks);
    BindMember("fra", &DBDutyTemplateID::fra);
    BindMember("til", &DBDutyTemplateID::til);
}

int DutyTemplateIDBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBDutyTemplateID>::Error(code, text);
}

void DutyTemplateIDBroker::OnRow(DBDutyTemplateID* row)
{
    if (!target_) return;
    if (LeftOut("DutyTemplatePlan", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // The id is remembered before the other checks, so a second row of an id is left out even when
    // the first one fails below. The set is never cleared: use a new broker for each read.
    if (!read_.insert(row->id).second) {
        LeftOut("DutyTemplatePlan", row->id, SecondRowOfId());
        return;
    }
    Range<Time> period;
    std::string fault = WeeksFault(row->weeks);
    // The days are read only when the weeks are in order, so the first fault found is the one
    // reported.
    if (fault.empty()) fault = ReadStoredDays(row->fra, row->til, period, true);
    // An empty fault lets the row pass.
    if (LeftOut("DutyTemplatePlan", row->id, fault)) return;
    if (LeftOut("DutyTemplatePlan", row->id,
                LongTextFault(AnyTextWasCut(), {{row->title, TemplateTextCharacters}})))
        return;
    auto header = std::make_unique<DutyTemplateID>();
    header->id = row->id;
    header->title.AssignChars(row->title);
    header->weeks = row->weeks;
    header->period = period;
    target_->push_back(std::move(header));
}

void DutyTemplateIDBroker::Fill(const DutyTemplateID& header)
{
    // Starting from an empty record keeps values of an earlier header out of this row.
    record = DBDutyTemplateID{};
    record.id = header.id;
    CopyColumnText(record.title, header.title.Chars(), TemplateTextCharacters);
    record.weeks = header.weeks;
    record.fra = TimeToTimestamp(header.period.From());
    record.til = TimeToTimestamp(header.period.To());
}

std::string DutyTemplateIDBroker::WeeksFault(int weeks)
{
    // Both ends are allowed: 1 week passes, 0 does not.
    return NumberFault("number of weeks", weeks, 1, LargestTemplateWeeks);
}
