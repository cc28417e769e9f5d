/*
 * Moves competences between table Qualification and the competence list. A select brings each row
 * to OnRow, which turns away faulty rows and files the rest; the writes copy a competence into the
 * shared record and let the base class run the statement on it. A broker remembers every id it has
 * read, so it suits a single load.
 */
#include "db/catalogues/QualificationBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include <string>

QualificationBroker::QualificationBroker() : ObjectBroker<DBQualification>("Qualification")
{
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE Qualification (id INTEGER, sequence INTEGER, tekst TEXT, initials TEXT)",
         "CREATE INDEX QualificationIndex ON Qualification (id)"});
    BindMember("id", &DBQualification::id, 1);
    BindMember("sequence", &DBQualification::sequence);
    BindMember("tekst", &DBQualification::tekst);
    BindMember("initials", &DBQualification::initials);
}

int QualificationBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBQualification>::Error(code, text);
}

void QualificationBroker::OnRow(DBQualification* row)
{
    // Column 0 is the id, the first member bound in the constructor. It is judged as fetched,
    // before row->id is used as a key.
    if (LeftOut("Qualification", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // The insert fails when this broker has already met the id, so the first row wins and later
    // ones are reported.
    if (!read_.insert(row->id).second) {
        LeftOut("Qualification", row->id, SecondRowOfId());
        return;
    }
    if (LeftOut(
            "Qualification", row->id,
            LongTextFault(AnyTextWasCut(), {{row->tekst, NameCharacters}, {row->initials, NameCharacters}})))
        return;
    // The key is the sequence followed by the id: sequence 3 and id 7 give the key (3, 7), so
    // competences of equal sequence stay apart.
    Row<Qualification> key(row->sequence, row->id);
    // A competence already loaded keeps its identity: requirements hold references to it.
    if (QualificationList->Find(key)) return;
    QualificationList->Insert(key, new Qualification(row->id, row->sequence, row->tekst, row->initials));
}

int QualificationBroker::Insert(Qualification& competence)
{
    const int id = NextTableId("Qualification");
    // An id of 0 means that none could be obtained; the competence is then left unchanged.
    if (id == 0) return -1;
    // The id must be set before Fill, which copies the competence into the record that is written.
    competence.SetId(id);
    record.Fill(competence);
    return ObjectBroker<DBQualification>::Insert(&record);
}

int QualificationBroker::Update(const Qualification& competence)
{
    record.Fill(competence);
    return ObjectBroker<DBQualification>::Update(&record);
}

int QualificationBroker::Delete(const Qualification& competence)
{
    record.Fill(competence);
    return ObjectBroker<DBQualification>::Delete(&record);
}
