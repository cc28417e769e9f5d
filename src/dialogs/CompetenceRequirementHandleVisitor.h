#pragma once

class Command;
class PACreateCompetenceRequirementHandle;
class PAEditCompetenceRequirementHandle;

// Turns the requirement dialog's rows into commands; none where a row asks for nothing.
class CompetenceRequirementHandleVisitor
{
public:
    virtual ~CompetenceRequirementHandleVisitor() = default;
    virtual Command* VisitCreate(PACreateCompetenceRequirementHandle& handle) = 0;
    virtual Command* VisitEdit(PAEditCompetenceRequirementHandle& handle) = 0;
};
