#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "db/framework/ColumnText.h"

// A row of table TaskResourceRequirement: one competence requirement of a work team.
struct DBResourceRequirement {
    unsigned int id = 0;
    unsigned int taskType = 0;
    char tekst[NameBufferSize] = {};

    void Fill(const ResourceRequirement& requirement, const TaskType& team)
    {
        id = requirement.GetId();
        taskType = static_cast<unsigned int>(team.GetId());
        CopyColumnText(tekst, requirement.GetText(), NameCharacters);
    }
};
