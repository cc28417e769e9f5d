/*
 * Brings an existing requirement in line with its row, either rewritten in place or moved to the
 * removed list.
 */
#include "catalogues/workteams/EditCompetenceRequirementHandle.h"

#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"

#include <algorithm>

void EditCompetenceRequirementHandle::Apply()
{
    if (!team_) return;
    ResourceRequirementList& requirements = team_->GetRequirements();
    const auto at = std::find_if(requirements.begin(), requirements.end(),
                                 [this](const auto& entry) { return entry.get() == requirement_; });
    // Applied and removed once already: nothing is released twice.
    if (at == requirements.end()) return;
    // Done before the removed check because both outcomes give up the old competences; a rewritten
    // requirement takes its references again below.
    for (Qualification* competence : requirement_->GetAccepted())
        competence->DecrementUseCount();
    if (IsRemoved()) {
        team_->GetRemovedRequirements().push_back(std::move(*at));
        // The slot is empty after the move, so erasing it does not destroy the requirement.
        requirements.erase(at);
        return;
    }
    requirement_->SetText(StandardRequirementText);
    requirement_->GetAccepted() = GetAccepted();
    for (Qualification* competence : requirement_->GetAccepted())
        competence->AddReference();
}
