/*
 * Reads table DutyType into VagtTypeList and writes single duty types back. The constructor tries
 * to create the table and binds the columns to record, the buffer that OnRow reads from and the
 * writes fill. OnRow lets a row through only after its id, its minutes and its text have passed,
 * and only then builds the object, so a faulty row leaves nothing half made in the list.
 */
#include "db/catalogues/VagtTypeBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/MinutesToTimeSpan.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include <string>

VagtTypeBroker::VagtTypeBroker() : ObjectBroker<DBVagtType>("DutyType")
{
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE DutyType (id       INTEGER,sequence INTEGER,fra      INTEGER,til      "
         "INTEGER,worktime INTEGER,tekst    TEXT,frivagt  INTEGER)",
         "CREATE INDEX VagtTypeIndex ON DutyType (id)"});
    BindMember("id", &DBVagtType::id, 1);
    BindMember("sequence", &DBVagtType::sequence);
    BindMember("fra", &DBVagtType::fra);
    BindMember("til", &DBVagtType::til);
    BindMember("worktime", &DBVagtType::worktime);
    BindMember("tekst", &DBVagtType::tekst);
    BindMember("frivagt", &DBVagtType::frivagt);
}

int VagtTypeBroker::Error(int code, const char* text)
{
    // The creation statements run at every construction, so their failures on an existing table
    // must not be reported.
    return creating ? 0 : ObjectBroker<DBVagtType>::Error(code, text);
}

void VagtTypeBroker::OnRow(DBVagtType* row)
{
    if (LeftOut("DutyType", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // The first row of an id wins. The id counts as read even if that row is left out further
    // down, so a later row cannot step in for it.
    if (!read_.insert(row->id).second) {
        LeftOut("DutyType", row->id, SecondRowOfId());
        return;
    }
    // The checks form a chain: the first fault found is kept and the later ones are skipped, so a
    // row is reported once.
    std::string fault = NumberFault("start in minutes", row->fra, -LargestMinutes, LargestMinutes);
    if (fault.empty()) fault = NumberFault("end in minutes", row->til, -LargestMinutes, LargestMinutes);
    if (fault.empty())
        fault = NumberFault("working time in minutes", row->worktime, -LargestMinutes, LargestMinutes);
    if (LeftOut("DutyType", row->id, fault)) return;
    if (LeftOut("DutyType", row->id, LongTextFault(AnyTextWasCut(), {{row->tekst, NameCharacters}}))) return;
    // Times are stored as whole minutes: fra 480 and til 960 give a period from 8 to 16 hours.
    Range<TimeSpan> period(MinutesToTimeSpan(row->fra), MinutesToTimeSpan(row->til));
    // The full load empties the list first, so each key is filled once.
    VagtTypeList->Insert(Row<VagtType>(row->sequence, row->id),
                         new VagtType(row->id, row->sequence, period, MinutesToTimeSpan(row->worktime),
                                      row->tekst, row->frivagt));
}

int VagtTypeBroker::Insert(VagtType& duty)
{
    const int id = NextTableId("DutyType");
    if (id == 0) return -1;
    // The id must be set before Fill, which builds the record to be written from the duty type. It
    // stays set even if the statement then fails.
    duty.SetId(id);
    record.Fill(duty);
    return ObjectBroker<DBVagtType>::Insert(&record);
}

int VagtTypeBroker::Update(const VagtType& duty)
{
    record.Fill(duty);
    return ObjectBroker<DBVagtType>::Update(&record);
}

int VagtTypeBroker::Delete(const VagtType& duty)
{
    record.Fill(duty);
    return ObjectBroker<DBVagtType>::Delete(&record);
}
