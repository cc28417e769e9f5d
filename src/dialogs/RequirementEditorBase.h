#pragma once

#include "dialogs/PACompetenceRequirementHandle.h"

#include <memory>

class PlanInstance;
#include <vector>

// The rows of a requirements dialog over one activity; Apply turns them into one undo step.
class RequirementEditorBase
{
public:
    using HandleList = std::vector<std::unique_ptr<PACompetenceRequirementHandle>>;

    RequirementEditorBase() = default;
    RequirementEditorBase(const RequirementEditorBase&) = delete;
    RequirementEditorBase& operator=(const RequirementEditorBase&) = delete;
    virtual ~RequirementEditorBase() = default;
    virtual void Apply() = 0;
    // The activity edited, to tell dialogs of different activities apart.
    virtual const void* GetActivityKey() const = 0;
    // Its project, whose deletion takes the activity along.
    virtual const void* GetProjectKey() const = 0;
    // The plan the activity belongs to.
    virtual const PlanInstance* GetPlanKey() const = 0;
    // Whether the activity is still in its project and that project in its plan; asked only while
    // the plan is there.
    virtual bool IsInPlan() const = 0;

    HandleList& GetHandles() { return handles_; }

protected:
    HandleList handles_;
};
