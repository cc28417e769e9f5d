/*
 * Builds and runs the statements that replace an owner's association rows: accepted competences of
 * a requirement, members of a team and competences of a person. A rewrite deletes the owner's rows
 * first and then inserts the current ones, and the caller makes both calls. Deletes can spare rows
 * that were not loaded, so the insert does not have to restore them. Functions return 0 on
 * success, or the first nonzero code from the database.
 */
#include "db/framework/AssociationStatements.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "db/framework/SQLBroker.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The rows of an owner that name an entry another program left in the catalogue's table, or one the
// catalogue's read left out, are not the owner's as read: a rewrite leaves them as they are.
std::string Held(OwnerRows rows, const char* column, const char* table, const std::set<int>& leftOut)
{
    // Without a further condition the delete takes all rows of the owner.
    if (rows == OwnerRows::Every) return {};
    std::string clause = std::string(" AND ") + column + " IN (SELECT id FROM " + table + ")";
    // Stops here because an empty NOT IN list is not valid standard SQL.
    if (leftOut.empty()) return clause;
    std::string ids;
    for (int id : leftOut)
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    // For column person, table ResourceType and left-out ids 4 and 9 this gives: AND person IN
    // (SELECT id FROM ResourceType) AND person NOT IN (4, 9).
    return clause + " AND " + column + " NOT IN (" + ids + ")";
}

std::string HeldCompetences(OwnerRows rows, const char* column)
{
    return Held(rows, column, "Qualification", QualificationList->LeftOutIds());
}

int Run(const char* statement)
{
    SQLBroker broker;
    return broker.Execute(statement);
}

// The competences keep the priorities stored for them while none was added, moved or removed (the
// rows of those the read left out stay, with theirs); otherwise they are ranked 1, 2, ... anew.
int InsertRanked(const char* head, long long owner, ResourceRequirement& requirement)
{
    const ResourceRequirement::QualificationList& competences = requirement.GetAccepted();
    std::vector<int> ids;
    for (const Qualification* competence : competences)
        ids.push_back(competence->GetId());
    std::vector<int> ranks;
    // On success ranks holds one stored priority for each id, at the same position.
    if (!requirement.GetStoredRanks().PositionsFor(ids, ranks)) {
        // Drops whatever the failed lookup may have left, so that ranks and ids stay equally long.
        // Ids 12, 5, 30 then get ranks 1, 2, 3.
        ranks.clear();
        for (std::size_t at = 0; at < ids.size(); ++at)
            ranks.push_back(static_cast<int>(at) + 1);
    }
    std::vector<std::pair<int, int>> written;
    for (std::size_t at = 0; at < ids.size(); ++at) {
        char sql[1024];
        // The values come as owner, priority, competence, so the column list in head must use that
        // order.
        std::snprintf(sql, sizeof sql, "%sVALUES (%lld, %d, %d)", head, owner, ranks[at], ids[at]);
        // Stops at the first failure; rows inserted before it stay unless the caller undoes them,
        // and the remembered ranks are unchanged.
        if (int code = Run(sql)) return code;
        written.emplace_back(ids[at], ranks[at]);
    }
    // Remembered only after all rows are written, so the next save compares against what the table
    // really holds.
    requirement.GetStoredRanks().Keep(std::move(written));
    return 0;
}

} // namespace

int DeleteRequirementQualifications(const ResourceRequirement& requirement, OwnerRows rows)
{
    const std::string sql =
        "DELETE FROM AcceptedQualification WHERE  requirement = " + std::to_string(requirement.GetId()) +
        HeldCompetences(rows, "qualification");
    return Run(sql.c_str());
}

int InsertRequirementQualifications(ResourceRequirement& requirement)
{
    return InsertRanked("INSERT INTO AcceptedQualification (requirement,priority,qualification) ",
                        requirement.GetId(), requirement);
}

int DeleteTeamRows(const TaskType& team, OwnerRows rows)
{
    // Persons are looked up in the ResourceType table, and those the read left out keep their team
    // rows.
    const std::string sql = "DELETE FROM Team WHERE  task = " + std::to_string(team.GetId()) +
                            Held(rows, "person", "ResourceType", PersonList->LeftOutIds());
    return Run(sql.c_str());
}

int InsertTeamRows(const TaskType& team)
{
    // Members carry no priority, so their rows need no ranking.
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
    const std::string sql =
        "DELETE FROM ResourceQualification WHERE  ResourceType = " + std::to_string(person.GetId()) +
        HeldCompetences(rows, "Qualification");
    return Run(sql.c_str());
}

int InsertPersonQualifications(const Person& person)
{
    // Guards the call to front below, which is undefined on an empty list; a person without
    // requirements has nothing to insert.
    if (person.GetRequirements().empty()) return 0;
    // Only the person's first requirement supplies competences, and the rows are stored under the
    // person's id rather than the requirement's.
    return InsertRanked("INSERT INTO ResourceQualification (ResourceType,Priority,Qualification) ",
                        person.GetId(), *person.GetRequirements().front());
}
