#include "db/catalogues/VacanceBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"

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
    return creating ? 0 : ObjectBroker<DBVacance>::Error(code, text);
}

void VacanceBroker::OnRow(DBVacance* row)
{
    Person* person = PersonList->Find(Row<Person>(row->person, 1));
    if (!person) return;
    Time from = TimestampToTime(row->fra);
    Time to = TimestampToTime(row->til);
    // Vacancies are whole days.
    from.SetToDateOf(from);
    to.SetToDateOf(to);
    person->GetVacancies().Insert(row->id, new Vacance(row->id, Range<Time>(from, to)));
}

int VacanceBroker::Insert(const Person& person, Vacance& vacancy)
{
    vacancy.SetId(static_cast<int>(MaxId("Vacancy") + 1));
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
