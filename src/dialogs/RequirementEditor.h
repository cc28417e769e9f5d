#pragma once

#include "core/framework/ModelForward.h"
#include "dialogs/RequirementEditorBase.h"

// The rows over a plan or template activity: one per requirement it has, in its order.
template <class TimeT> class RequirementEditor : public RequirementEditorBase
{
public:
    explicit RequirementEditor(ProjectActivity<TimeT>* activity);
    // Every row's command, in row order, as one undo step, also when there is none.
    void Apply() override;
    const void* GetActivityKey() const override { return activity_; }
    const void* GetProjectKey() const override { return project_; }
    const PlanInstance* GetPlanKey() const override { return plan_; }
    bool IsInPlan() const override;
    ProjectActivity<TimeT>* GetActivity() const { return activity_; }

private:
    // Taken at the start, so that telling whether they are gone reads none of them.
    ProjectActivity<TimeT>* activity_; // not owned
    Project<TimeT>* project_;          // not owned
    ProjectList<TimeT>* projects_;     // not owned, a part of the plan
    PlanInstance* plan_;               // not owned
};

extern template class RequirementEditor<Time>;
extern template class RequirementEditor<TimeSpan>;
