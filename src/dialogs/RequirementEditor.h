#pragma once

#include "core/ModelForward.h"
#include "dialogs/RequirementEditorBase.h"

// The rows over a plan or template activity: one per requirement it has, in its order.
template <class TimeT> class RequirementEditor : public RequirementEditorBase
{
public:
    explicit RequirementEditor(ProjectActivity<TimeT>* activity);
    // Every row's command, in row order, as one undo step, also when there is none.
    void Apply() override;
    const void* GetActivityKey() const override { return activity_; }
    const void* GetProjectKey() const override;
    ProjectActivity<TimeT>* GetActivity() const { return activity_; }

private:
    ProjectActivity<TimeT>* activity_; // not owned
};

extern template class RequirementEditor<Time>;
extern template class RequirementEditor<TimeSpan>;
