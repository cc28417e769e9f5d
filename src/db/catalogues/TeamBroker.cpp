#include "db/catalogues/TeamBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

TeamBroker::TeamBroker() : ObjectBroker<DBTeam>("Team")
{
    // The table is read whole and its rows are deleted by work team: the index serves the deletes.
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE Team (task INTEGER, person INTEGER)", "CREATE INDEX TeamIndex ON Team (task)"});
    BindMember("task", &DBTeam::task, 1);
    BindMember("person", &DBTeam::person, 1);
}

int TeamBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBTeam>::Error(code, text);
}

void TeamBroker::OnRow(DBTeam* row)
{
    TaskType* team = TaskTypeList->Find(Row<TaskType>(row->task, 0));
    Person* person = PersonList->Find(Row<Person>(row->person, 1));
    if (team && person) team->GetMembers().push_back(person);
}
