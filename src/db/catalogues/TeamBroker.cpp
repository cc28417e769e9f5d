/*
 * Fills the members of the work teams from table Team. Both work teams and employees must be
 * loaded first, because OnRow only looks them up and creates neither. A row with a missing end is
 * reported and skipped.
 */
#include "db/catalogues/TeamBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/MemberBuffer.h"
#include <string>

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
    // The fixed second parts of the keys, 0 for work teams and 1 for employees, match those under
    // which their brokers file them.
    TaskType* team = TaskTypeList->Find(Row<TaskType>(row->task, 0));
    Person* person = PersonList->Find(Row<Person>(row->person, 1));
    // Work team 4 with employee 17 is reported as "4/17". When both ends are missing, only the
    // work team is named as the reason.
    const std::string key = std::to_string(row->task) + "/" + std::to_string(row->person);
    if (!team)
        ReportLeftOutRow("Team", key, "its work team " + std::to_string(row->task) + " was not read");
    else if (!person)
        ReportLeftOutRow("Team", key, "its employee " + std::to_string(row->person) + " was not read");
    else
        team->GetMembers().push_back(person);
}
