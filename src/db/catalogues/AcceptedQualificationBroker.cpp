/*
 * Reads the competences that each work-team requirement accepts and attaches them to the objects
 * already in memory. ReadAll selects the rows in rank order, and OnRow looks up both ends of each
 * row before linking them. TaskTypeList with its requirements and QualificationList must therefore
 * be loaded first; a row with a missing end is reported and left out.
 */
#include "db/catalogues/AcceptedQualificationBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/MemberBuffer.h"
#include <string>

namespace
{

// Requirements are held by their teams and not in a list of their own, so all teams are searched.
// Gives null when no team has the id.
ResourceRequirement* FindTeamRequirement(int id)
{
    for (const auto& team : *TaskTypeList)
        for (const auto& requirement : team.second->GetRequirements())
            if (requirement->GetId() == static_cast<unsigned int>(id)) return requirement.get();
    return nullptr;
}

} // namespace

AcceptedQualificationBroker::AcceptedQualificationBroker()
    : ObjectBroker<DBAcceptedQualification>("AcceptedQualification")
{
    // Runs whenever a broker is constructed, so the statements also meet a table that already
    // exists. Error stays silent while creating is set, which keeps that case from being reported.
    RunCreationStatements(
        *this, creating,
        {"CREATE TABLE AcceptedQualification (requirement INTEGER, priority INTEGER, qualification INTEGER)",
         "CREATE INDEX AcceptedQualificationIndex ON AcceptedQualification (requirement,qualification)"});
    BindMember("requirement", &DBAcceptedQualification::requirement, 1);
    BindMember("priority", &DBAcceptedQualification::priority, 1);
    BindMember("qualification", &DBAcceptedQualification::qualification);
}

int AcceptedQualificationBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBAcceptedQualification>::Error(code, text);
}

int AcceptedQualificationBroker::ReadAll()
{
    // The rank decides the priority, whatever order the data source keeps its rows in.
    return AutoSelect(nullptr, "requirement, priority", 0);
}

// The key names the row in reports: requirement 12 with competence 5 gives 12/5. The requirement
// is checked first, so a row missing both ends is reported once.
void AcceptedQualificationBroker::OnRow(DBAcceptedQualification* row)
{
    ResourceRequirement* requirement = FindTeamRequirement(row->requirement);
    Qualification* competence = QualificationList->FindById(row->qualification);
    const std::string key = std::to_string(row->requirement) + "/" + std::to_string(row->qualification);
    if (!requirement) {
        ReportLeftOutRow("AcceptedQualification", key,
                         "its requirement " + std::to_string(row->requirement) + " was not read");
        return;
    }
    if (!competence) {
        ReportLeftOutRow("AcceptedQualification", key,
                         "its competence " + std::to_string(row->qualification) + " was not read");
        return;
    }
    // Makes repeated reading harmless: a pair already linked gets no second entry and no second
    // reference. Among duplicate rows the first in rank order wins, so priorities 1 and 3 for the
    // same pair keep 1.
    if (requirement->Accepts(competence)) return;
    requirement->GetAccepted().push_back(competence);
    // Keeps the priority as stored, which can differ from the list position: priorities 2 and 5
    // sit at positions 0 and 1.
    requirement->GetStoredRanks().Append(competence->GetId(), row->priority);
    // Counted only when a link was really made, so the references match the number of entries.
    competence->AddReference();
}
