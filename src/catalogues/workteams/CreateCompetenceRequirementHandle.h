#pragma once

#include "catalogues/workteams/CompetenceRequirementHandle.h"

class Qualification;

// A competence dropped onto the list: a new requirement of that one competence, unless its row was
// removed again.
class CreateCompetenceRequirementHandle : public CompetenceRequirementHandle
{
public:
    CreateCompetenceRequirementHandle(TaskType* team, Qualification* competence)
        : CompetenceRequirementHandle(team, {competence})
    {
    }
    void Apply() override;
};
