/*
 * Moves employees between table ResourceType and the employee list. Work-hour profiles must be
 * loaded first, because OnRow ties each employee to a profile and counts that use. Rows with a bad
 * or repeated id, an unknown profile or an overlong text are reported and left out. The writes
 * copy the employee into the shared record and run the base class's statement on it.
 */
#include "db/catalogues/ResourceTypeBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"

#include "db/framework/StoredValues.h"
#include <memory>
#include <string>

ResourceTypeBroker::ResourceTypeBroker() : ObjectBroker<DBResourceType>("ResourceType")
{
    // The first statement makes only three columns; the two ALTER statements add the others, to a
    // new table as well as to one that lacks them. Where a column exists its statement fails, and
    // Error answers 0 for it while creating is set.
    RunCreationStatements(*this, creating,
                          {"CREATE TABLE ResourceType (id INTEGER, navn TEXT, kortNavn TEXT)",
                           "CREATE INDEX ResourceTypeIndex ON ResourceType (id)",
                           "ALTER TABLE ResourceType ADD COLUMN hidden INTEGER",
                           "ALTER TABLE ResourceType ADD COLUMN workHourProfile INTEGER"});
    BindMember("id", &DBResourceType::id, 1);
    BindMember("navn", &DBResourceType::navn);
    BindMember("kortnavn", &DBResourceType::kortnavn);
    BindMember("workHourProfile", &DBResourceType::workHourProfile);
    BindMember("hidden", &DBResourceType::hidden);
}

int ResourceTypeBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBResourceType>::Error(code, text);
}

void ResourceTypeBroker::OnRow(DBResourceType* row)
{
    // The id is judged from the raw value of column 0, before row->id serves as key.
    if (LeftOut("ResourceType", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    if (!read_.insert(row->id).second) {
        LeftOut("ResourceType", row->id, SecondRowOfId());
        return;
    }
    // Saved without its profile, the employee would lose it.
    if (row->workHourProfile != 0 && !WorkHourProfileList->FindById(row->workHourProfile)) {
        // A profile of 0 means none and passes this check. With profile 9 stored but not in the
        // list, the employee is left out and the id is also noted in the employee list.
        LeftOut("ResourceType", row->id,
                "its work-hour profile " + std::to_string(row->workHourProfile) + " does not exist");
        PersonList->LeftOutIds().insert(row->id);
        return;
    }
    if (LeftOut(
            "ResourceType", row->id,
            LongTextFault(AnyTextWasCut(), {{row->navn, NameCharacters}, {row->kortnavn, NameCharacters}})))
        return;
    // The list hands back the employee it held under this key, and the unique_ptr deletes that
    // object when OnRow ends.
    auto* person = new Person(row->id, row->navn, row->kortnavn, row->hidden);
    // The full load empties the list first, so each key is filled once.
    std::unique_ptr<Person> displaced = PersonList->Insert(Row<Person>(row->id, 1), person);
    // A second row of the same id replaces the first, which gives its profile back.
    if (displaced && displaced->GetWorkHourProfile()) displaced->GetWorkHourProfile()->DecrementUseCount();
    // Since read_ stops repeated ids above, an employee displaced here was in the list before this
    // broker read the row.
    if (row->workHourProfile == 0) return;
    if (WorkHourProfile* profile = WorkHourProfileList->FindById(row->workHourProfile)) {
        // Adds the use that the displaced branch above takes off again, so the profile's count
        // follows the employees held.
        profile->AddReference();
        person->SetWorkHourProfile(profile);
    }
}

int ResourceTypeBroker::Insert(Person& person)
{
    // No id, no write: the employee is changed only after NextTableId has given a value other than
    // 0.
    const int id = NextTableId("ResourceType");
    if (id == 0) return -1;
    person.SetId(id);
    record.Fill(person);
    return ObjectBroker<DBResourceType>::Insert(&record);
}

int ResourceTypeBroker::Update(const Person& person)
{
    record.Fill(person);
    return ObjectBroker<DBResourceType>::Update(&record);
}

int ResourceTypeBroker::Delete(const Person& person)
{
    record.Fill(person);
    return ObjectBroker<DBResourceType>::Delete(&record);
}
