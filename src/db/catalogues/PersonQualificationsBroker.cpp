#include "db/catalogues/PersonQualificationsBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

PersonQualificationsBroker::PersonQualificationsBroker()
    : ObjectBroker<DBPersonQualifications>("ResourceQualification")
{
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE ResourceQualification (ResourceType INTEGER, Priority INTEGER, Qualification INTEGER)",
         "CREATE INDEX ResourceQualificationIndex ON ResourceQualification (ResourceType,Qualification)"});
    BindMember("ResourceType", &DBPersonQualifications::ResourceType, 1);
    BindMember("Priority", &DBPersonQualifications::Priority, 1);
    BindMember("Qualification", &DBPersonQualifications::Qualification);
}

int PersonQualificationsBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBPersonQualifications>::Error(code, text);
}

int PersonQualificationsBroker::ReadAll()
{
    // The rank decides the priority, whatever order the data source keeps its rows in.
    return AutoSelect(nullptr, "ResourceType, Priority", 0);
}

void PersonQualificationsBroker::OnRow(DBPersonQualifications* row)
{
    Person* person = PersonList->Find(Row<Person>(row->ResourceType, 1));
    Qualification* competence = QualificationList->FindById(row->Qualification);
    if (!person || !competence || person->GetRequirements().empty()) return;
    person->GetRequirements().front()->GetAccepted().push_back(competence);
    competence->AddReference();
}
