/*
 * Reads table Vacancy into the employees' absence periods and writes single periods back. The
 * constructor first tries to create the table and then binds its columns to the one record, which
 * serves both directions: OnRow takes each fetched row from it, and the writes fill it and pass it
 * to the base class. The employees must be in PersonList before rows are read, since a row finds
 * its place only through its employee.
 */
#include "db/catalogues/VacanceBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include <string>

VacanceBroker::VacanceBroker() : ObjectBroker<DBVacance>("Vacancy")
{
    RunCreationStatements(*this, creating,
                          {"CREATE TABLE Vacancy (id INTEGER, person INTEGER, fra DATETIME, til DATETIME)",
                           "CREATE INDEX VacancyId ON Vacancy (id)",
                           "CREATE INDEX VacancyPerson ON Vacancy (person,id)"});
    BindMember("person", &DBVacance::person, 1);
    BindMember("id", &DBVacance::id, 1);
    BindMember("fra", &DBVacance::fra);
    BindMember("til", &DBVacance::til);
}

int VacanceBroker::Error(int code, const char* text)
{
    // Errors of the creation statements, such as a table that already exists, count as success;
    // later ones go to the base class.
    return creating ? 0 : ObjectBroker<DBVacance>::Error(code, text);
}

void VacanceBroker::OnRow(DBVacance* row)
{
    // The index follows the order of the bindings: person is 0 and id is 1.
    if (LeftOut("Vacancy", FetchedInteger(1), IdFault(FetchedInteger(1)))) return;
    if (!read_.insert(row->id).second) {
        LeftOut("Vacancy", row->id, SecondRowOfId());
        return;
    }
    Person* person = PersonList->Find(Row<Person>(row->person, 1));
    if (!person) {
        LeftOut("Vacancy", row->id, "its employee " + std::to_string(row->person) + " was not read");
        return;
    }
    // Vacancies are whole days; one day runs from its date to the same date.
    Range<Time> days;
    if (LeftOut("Vacancy", row->id, ReadStoredDays(row->fra, row->til, days, true))) return;
    person->GetVacancies().Insert(row->id, new Vacance(row->id, days));
}

int VacanceBroker::Insert(const Person& person, Vacance& vacancy)
{
    const int id = NextTableId("Vacancy");
    // Without a new id nothing is written and the vacancy keeps the id it had.
    if (id == 0) return -1;
    vacancy.SetId(id);
    record.Fill(person, vacancy);
    return ObjectBroker<DBVacance>::Insert(&record);
}

int VacanceBroker::Update(const Person& person, const Vacance& vacancy)
{
    record.Fill(person, vacancy);
    return ObjectBroker<DBVacance>::Update(&record);
}

int VacanceBroker::Delete(const Person& person, const Vacance& vacancy)
{
    record.Fill(person, vacancy);
    return ObjectBroker<DBVacance>::Delete(&record);
}
