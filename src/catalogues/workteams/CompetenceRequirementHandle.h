#pragma once

#include "core/catalogues/ResourceRequirement.h"

class TaskType;

// The working copy behind one row of the work team's competence list: what the row asks of the
// work team's requirements when the editor applies.
class CompetenceRequirementHandle
{
public:
    CompetenceRequirementHandle(TaskType* team, ResourceRequirement::QualificationList accepted)
        : team_(team), accepted_(std::move(accepted))
    {
    }
    CompetenceRequirementHandle(const CompetenceRequirementHandle&) = delete;
    CompetenceRequirementHandle& operator=(const CompetenceRequirementHandle&) = delete;
    virtual ~CompetenceRequirementHandle() = default;

    // Puts the row's wish into the work team in memory.
    virtual void Apply() = 0;

    void Remove() { removed_ = 1; }
    int IsRemoved() const { return removed_; }
    const ResourceRequirement::QualificationList& GetAccepted() const { return accepted_; }
    // The first competence's text; empty without one.
    const char* GetDisplayText() const;

protected:
    TaskType* team_; // not owned

private:
    int removed_ = 0;
    ResourceRequirement::QualificationList accepted_; // not owned
};

// Every requirement applied here carries this text.
inline constexpr const char* StandardRequirementText = "Standard";
