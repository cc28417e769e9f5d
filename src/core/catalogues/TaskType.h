#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/SimpleString.h"
#include "core/framework/UseCounted.h"

#include <vector>

class Person;

// A work team (activity type) of the work-team catalogue, listed by id. It owns its competence
// requirements; its members are employees of the employee catalogue, neither owned nor counted.
class TaskType : public UseCounted
{
public:
    using MemberList = std::vector<Person*>;

    TaskType(int id, const char* title, const char* initials, int hidden);
    // Only for lookup keys.
    explicit TaskType(int id);

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    const char* GetTitle() const { return title_.Chars(); }
    const char* GetInitials() const { return initials_.Chars(); }
    void SetTitle(const char* title) { title_.AssignChars(title); }
    void SetInitials(const char* initials) { initials_.AssignChars(initials); }
    int IsHidden() const { return hidden_; }
    // The catalogue hides a work team instead of deleting it.
    void SetHidden(int hidden) { hidden_ = hidden; }

    ResourceRequirementList& GetRequirements() { return requirements_; }
    const ResourceRequirementList& GetRequirements() const { return requirements_; }
    // Requirements the user removed since the last store; the next store deletes their rows.
    ResourceRequirementList& GetRemovedRequirements() { return removedRequirements_; }
    MemberList& GetMembers() { return members_; }
    const MemberList& GetMembers() const { return members_; }

private:
    ResourceRequirementList requirements_;
    ResourceRequirementList removedRequirements_;
    MemberList members_;
    int id_;
    SimpleString title_;
    SimpleString initials_;
    int hidden_;
};
