/*
 * Turns a dropped competence into a new requirement at the end of the work team's list and adds a
 * reference for it.
 */
#include "catalogues/workteams/CreateCompetenceRequirementHandle.h"

#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"

#include <memory>

void CreateCompetenceRequirementHandle::Apply()
{
    // A row removed before Apply leaves no requirement and no reference behind.
    if (IsRemoved() || !team_) return;
    auto requirement = std::make_unique<ResourceRequirement>(0, StandardRequirementText);
    for (Qualification* competence : GetAccepted()) {
        requirement->GetAccepted().push_back(competence);
        competence->AddReference();
    }
    team_->GetRequirements().push_back(std::move(requirement));
}
