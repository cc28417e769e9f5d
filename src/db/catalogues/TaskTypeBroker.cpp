/*
 * Moves work teams between table TaskType and the work-team list. OnRow files only teams that pass
 * its checks and are not yet in the list; requirements and members are attached by other brokers,
 * which look the teams up and so have to read later.
 */
#include "db/catalogues/TaskTypeBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include <string>

TaskTypeBroker::TaskTypeBroker() : ObjectBroker<DBTaskType>("TaskType")
{
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE TaskType (id        INTEGER,tekst     TEXT,initials  TEXT,hidden    INTEGER)",
         "CREATE INDEX TaskTypeIndex ON TaskType (id)"});
    BindMember("id", &DBTaskType::id, 1);
    BindMember("tekst", &DBTaskType::tekst);
    BindMember("initials", &DBTaskType::initials);
    BindMember("hidden", &DBTaskType::hidden);
}

int TaskTypeBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBTaskType>::Error(code, text);
}

void TaskTypeBroker::OnRow(DBTaskType* row)
{
    // Checks the raw id in column 0 before row->id is used to detect repeats and to build the key.
    if (LeftOut("TaskType", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    if (!read_.insert(row->id).second) {
        LeftOut("TaskType", row->id, SecondRowOfId());
        return;
    }
    if (LeftOut(
            "TaskType", row->id,
            LongTextFault(AnyTextWasCut(), {{row->tekst, NameCharacters}, {row->initials, NameCharacters}})))
        return;
    // Teams are filed under (id, 0), so team 4 has the key (4, 0); the brokers for requirements
    // and members search with the same form.
    Row<TaskType> key(row->id, 0);
    // A work team already loaded keeps its identity: tasks hold references to it.
    if (TaskTypeList->Find(key)) return;
    TaskTypeList->Insert(key, new TaskType(row->id, row->tekst, row->initials, row->hidden));
}

int TaskTypeBroker::Insert(const TaskType& team)
{
    // The id is written as it stands, so the caller must have set it first, as InsertTaskType
    // does.
    record.Fill(team);
    return ObjectBroker<DBTaskType>::Insert(&record);
}

int TaskTypeBroker::Update(const TaskType& team)
{
    record.Fill(team);
    return ObjectBroker<DBTaskType>::Update(&record);
}

int TaskTypeBroker::Delete(const TaskType& team)
{
    record.Fill(team);
    return ObjectBroker<DBTaskType>::Delete(&record);
}
