#include "db/framework/AssociationStatements.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "db/framework/SQLBroker.h"

#include <cstdio>
#include <string>

namespace
{

// The ids of the entries a catalogue holds. The rows that name another entry were left out of the
// catalogue when it was read: a rewrite leaves them as they are.
template <class Entry> std::string HeldIds(const TheList<Entry>& list)
{
    std::string ids;
    for (const auto& [key, entry] : list)
        ids += (ids.empty() ? "" : ", ") + std::to_string(entry->GetId());
    return ids.empty() ? "NULL" : ids;
}

template <class Entry> std::string Held(OwnerRows rows, const char* column, const TheList<Entry>& list)
{
    return rows == OwnerRows::Every ? std::string() : std::string(" AND ") + column + " IN (" + HeldIds(list) + ")";
}

int Run(const char* statement)
{
    SQLBroker broker;
    return broker.Execute(statement);
}

int InsertRanked(const char* head, long long owner, const ResourceRequirement::QualificationList& competences)
{
    int rank = 1;
    for (const Qualification* competence : competences) {
        char sql[1024];
        std::snprintf(sql, sizeof sql, "%sVALUES (%lld, %d, %d)", head, owner, rank++, competence->GetId());
        if (int code = Run(sql)) return code;
    }
    return 0;
}

} // namespace

int DeleteRequirementQualifications(const ResourceRequirement& requirement, OwnerRows rows)
{
    const std::string sql = "DELETE FROM AcceptedQualification WHERE  requirement = " +
                            std::to_string(requirement.GetId()) + Held(rows, "qualification", *QualificationList);
    return Run(sql.c_str());
}

int InsertRequirementQualifications(const ResourceRequirement& requirement)
{
    return InsertRanked("INSERT INTO AcceptedQualification (requirement,priority,qualification) ",
                        requirement.GetId(), requirement.GetAccepted());
}

int DeleteTeamRows(const TaskType& team, OwnerRows rows)
{
    const std::string sql =
        "DELETE FROM Team WHERE  task = " + std::to_string(team.GetId()) + Held(rows, "person", *PersonList);
    return Run(sql.c_str());
}

int InsertTeamRows(const TaskType& team)
{
    for (const Person* person : team.GetMembers()) {
        char sql[1024];
        std::snprintf(sql, sizeof sql, "INSERT INTO Team (task,person) VALUES (%d, %d)", team.GetId(),
                      person->GetId());
        if (int code = Run(sql)) return code;
    }
    return 0;
}

int DeletePersonQualifications(const Person& person, OwnerRows rows)
{
    const std::string sql = "DELETE FROM ResourceQualification WHERE  ResourceType = " +
                            std::to_string(person.GetId()) + Held(rows, "Qualification", *QualificationList);
    return Run(sql.c_str());
}

int InsertPersonQualifications(const Person& person)
{
    if (person.GetRequirements().empty()) return 0;
    return InsertRanked("INSERT INTO ResourceQualification (ResourceType,Priority,Qualification) ",
                        person.GetId(), person.GetRequirements().front()->GetAccepted());
}
