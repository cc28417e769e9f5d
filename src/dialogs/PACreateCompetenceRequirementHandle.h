#pragma once

#include "dialogs/CompetenceRequirementHandleVisitor.h"
#include "dialogs/PACompetenceRequirementHandle.h"

// A dropped competence: a new requirement of that one competence.
class PACreateCompetenceRequirementHandle : public PACompetenceRequirementHandle
{
public:
    explicit PACreateCompetenceRequirementHandle(Qualification* competence)
        : PACompetenceRequirementHandle({competence})
    {
    }
    Command* Accept(CompetenceRequirementHandleVisitor& visitor) override
    {
        return visitor.VisitCreate(*this);
    }
};
