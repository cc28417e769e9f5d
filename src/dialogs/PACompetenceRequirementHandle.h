#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/SimpleString.h"

class Command;
class CompetenceRequirementHandleVisitor;

// One row of the requirements dialog: a wish about one competence requirement of the activity,
// turned into a command by the visitor when the dialog's OK applies it.
class PACompetenceRequirementHandle
{
public:
    explicit PACompetenceRequirementHandle(const ResourceRequirement::QualificationList& accepted)
        : accepted_(accepted)
    {
    }
    PACompetenceRequirementHandle(const PACompetenceRequirementHandle&) = delete;
    PACompetenceRequirementHandle& operator=(const PACompetenceRequirementHandle&) = delete;
    virtual ~PACompetenceRequirementHandle() = default;
    // The command the wish asks for, or none.
    virtual Command* Accept(CompetenceRequirementHandleVisitor& visitor) = 0;

    // The first accepted competence's text; the requirement's own text is never shown.
    const char* GetDisplayText() const;
    void Remove() { removed_ = 1; }
    int IsRemoved() const { return removed_; }
    const ResourceRequirement::QualificationList& GetAccepted() const { return accepted_; }

private:
    SimpleString text_;
    int removed_ = 0;
    ResourceRequirement::QualificationList accepted_; // not owned
};
