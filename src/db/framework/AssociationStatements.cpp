#include "db/framework/AssociationStatements.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "db/framework/SQLBroker.h"

#include <cstdio>

namespace
{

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

int DeleteRequirementQualifications(const ResourceRequirement& requirement)
{
    char sql[1024];
    std::snprintf(sql, sizeof sql, "DELETE FROM AcceptedQualification WHERE  requirement = %u",
                  requirement.GetId());
    return Run(sql);
}

int InsertRequirementQualifications(const ResourceRequirement& requirement)
{
    return InsertRanked("INSERT INTO AcceptedQualification (requirement,priority,qualification) ",
                        requirement.GetId(), requirement.GetAccepted());
}

int DeleteTeamRows(const TaskType& team)
{
    char sql[1024];
    std::snprintf(sql, sizeof sql, "DELETE FROM Team WHERE  task = %d", team.GetId());
    return Run(sql);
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

int DeletePersonQualifications(const Person& person)
{
    char sql[1024];
    std::snprintf(sql, sizeof sql, "DELETE FROM ResourceQualification WHERE  ResourceType = %d",
                  person.GetId());
    return Run(sql);
}

int InsertPersonQualifications(const Person& person)
{
    if (person.GetRequirements().empty()) return 0;
    return InsertRanked("INSERT INTO ResourceQualification (ResourceType,Priority,Qualification) ",
                        person.GetId(), person.GetRequirements().front()->GetAccepted());
}
