/*
 * Moves the competence requirements of work teams between table TaskResourceRequirement and
 * memory. Reading needs the work teams loaded first, because OnRow hangs each requirement on the
 * team that its row names. Writing takes the team as a separate argument, since the row stores the
 * team beside the requirement's own values.
 */
#include "db/catalogues/ResourceRequirementBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/TableHelpers.h"

#include "db/framework/StoredValues.h"
#include <memory>
#include <string>

ResourceRequirementBroker::ResourceRequirementBroker()
    : ObjectBroker<DBResourceRequirement>("TaskResourceRequirement")
{
    // The second index leads with taskType, so it serves lookups by work team, while the first
    // serves those by id.
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE TaskResourceRequirement (id INTEGER, taskType INTEGER, tekst TEXT)",
         "CREATE INDEX TaskResourceRequirementId ON TaskResourceRequirement (id)",
         "CREATE INDEX TaskResourceRequirementTaskType ON TaskResourceRequirement (taskType,id)"});
    BindMember("id", &DBResourceRequirement::id, 1);
    BindMember("taskType", &DBResourceRequirement::taskType);
    BindMember("tekst", &DBResourceRequirement::tekst);
}

int ResourceRequirementBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBResourceRequirement>::Error(code, text);
}

void ResourceRequirementBroker::OnRow(DBResourceRequirement* row)
{
    // The raw value of column 0, the id, is checked before row->id is used.
    if (LeftOut("TaskResourceRequirement", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // An id counts as read even if a later check drops its row, so a second row of that id is
    // reported too.
    if (!read_.insert(row->id).second) {
        LeftOut("TaskResourceRequirement", row->id, SecondRowOfId());
        return;
    }
    if (LeftOut("TaskResourceRequirement", row->id,
                LongTextFault(AnyTextWasCut(), {{row->tekst, NameCharacters}})))
        return;
    // Work teams are filed under (id, 0), so the second part of the key must be 0 here as well.
    TaskType* team = TaskTypeList->Find(Row<TaskType>(static_cast<int>(row->taskType), 0));
    if (!team) {
        LeftOut("TaskResourceRequirement", row->id,
                "its work team " + std::to_string(row->taskType) + " was not read");
        return;
    }
    // A requirement that the team already holds stays as it is, so reading again neither doubles
    // it nor replaces the object in memory.
    for (const auto& requirement : team->GetRequirements())
        if (requirement->GetId() == row->id) return;
    team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(row->id, row->tekst));
}

int ResourceRequirementBroker::Insert(ResourceRequirement& requirement, const TaskType& team)
{
    // The requirement keeps this id even when the insert fails; a caller that wants to retry must
    // set it back to 0.
    const int id = NextTableId("TaskResourceRequirement");
    if (id == 0) return -1;
    requirement.SetId(static_cast<unsigned>(id));
    record.Fill(requirement, team);
    return ObjectBroker<DBResourceRequirement>::Insert(&record);
}

int ResourceRequirementBroker::Update(const ResourceRequirement& requirement, const TaskType& team)
{
    record.Fill(requirement, team);
    return ObjectBroker<DBResourceRequirement>::Update(&record);
}

int ResourceRequirementBroker::Delete(const ResourceRequirement& requirement)
{
    // The id is the only member bound as key, so the rest of the record need not be filled for a
    // delete.
    record.id = requirement.GetId();
    return ObjectBroker<DBResourceRequirement>::Delete(&record);
}
