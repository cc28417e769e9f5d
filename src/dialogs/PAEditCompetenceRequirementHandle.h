#pragma once

#include "dialogs/CompetenceRequirementHandleVisitor.h"
#include "dialogs/PACompetenceRequirementHandle.h"

// A requirement the activity had when the dialog opened; only its removal is applied.
class PAEditCompetenceRequirementHandle : public PACompetenceRequirementHandle
{
public:
    explicit PAEditCompetenceRequirementHandle(ResourceRequirement* requirement)
        : PACompetenceRequirementHandle(requirement->GetAccepted()), requirement_(requirement)
    {
    }
    Command* Accept(CompetenceRequirementHandleVisitor& visitor) override { return visitor.VisitEdit(*this); }
    ResourceRequirement* GetRequirement() const { return requirement_; }

private:
    ResourceRequirement* requirement_; // the activity's
};
