#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/framework/SimpleString.h"

#include <vector>

// What the work-team editor may change in a work team (id, title, initials, requirements with their
// texts and competences, removed requirements, members), taken before the pages apply, so that a
// write that fails leaves the work team and the competences' use counts as they were.
class TaskTypeSnapshot
{
public:
    explicit TaskTypeSnapshot(TaskType& team);
    void Restore(TaskType& team) const;

private:
    struct Entry {
        ResourceRequirement* requirement;
        unsigned int id;
        SimpleString text;
        ResourceRequirement::QualificationList accepted;
    };

    int id_;
    SimpleString title_;
    SimpleString initials_;
    std::vector<Entry> requirements_;
    std::vector<ResourceRequirement*> removed_;
    TaskType::MemberList members_;
};
