#pragma once

#include "catalogues/workteams/CompetenceRequirementHandle.h"

// A requirement the work team had when the page loaded: rewritten with its competences, or moved
// to the removed requirements when its row was removed.
class EditCompetenceRequirementHandle : public CompetenceRequirementHandle
{
public:
    EditCompetenceRequirementHandle(TaskType* team, ResourceRequirement* requirement)
        : CompetenceRequirementHandle(team, requirement->GetAccepted()), requirement_(requirement)
    {
    }
    void Apply() override;
    ResourceRequirement* GetRequirement() const { return requirement_; }

private:
    ResourceRequirement* requirement_; // the work team's
};
