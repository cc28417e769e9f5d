/*
 * Links employees to their competences from table ResourceQualification. ReadAll starts the
 * select, and OnRow looks both ends up in lists that must already be filled. A row with a missing
 * end is reported and skipped, so one orphan row does not stop the load.
 */
#include "db/catalogues/PersonQualificationsBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/MemberBuffer.h"
#include <string>

PersonQualificationsBroker::PersonQualificationsBroker()
    : ObjectBroker<DBPersonQualifications>("ResourceQualification")
{
    // Error answers 0 while creating is set, so a statement that fails then, such as CREATE TABLE
    // on an existing table, does not count as an error.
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
    // Names the row in reports: employee 12 with competence 5 gives "12/5".
    const std::string key = std::to_string(row->ResourceType) + "/" + std::to_string(row->Qualification);
    if (!person) {
        ReportLeftOutRow("ResourceQualification", key,
                         "its employee " + std::to_string(row->ResourceType) + " was not read");
        return;
    }
    if (!competence) {
        ReportLeftOutRow("ResourceQualification", key,
                         "its competence " + std::to_string(row->Qualification) + " was not read");
        return;
    }
    // The competences hang on the employee's first requirement; without one there is nowhere to
    // put them, and the row is passed over without a report.
    if (person->GetRequirements().empty()) return;
    ResourceRequirement& requirement = *person->GetRequirements().front();
    requirement.GetAccepted().push_back(competence);
    // The stored priority is kept under the competence's id, beside the list itself, whose order
    // comes only from the select's sorting.
    requirement.GetStoredRanks().Append(competence->GetId(), row->Priority);
    competence->AddReference();
}
