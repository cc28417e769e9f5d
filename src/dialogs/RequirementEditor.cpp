/*
 * Makes one row handle for each requirement of an activity and, on Apply, lets a visitor turn the
 * handles into commands gathered in one composite. The constructor reads the project, its list and
 * the plan from the activity once; IsInPlan later looks those stored pointers up in the lists.
 */
#include "dialogs/RequirementEditor.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/CreateProjectActivityRequirementCommand.h"
#include "dialogs/PAEditCompetenceRequirementHandle.h"
#include "dialogs/ProjectActivityRequirementCommand.h"

template <class TimeT>
RequirementEditor<TimeT>::RequirementEditor(ProjectActivity<TimeT>* activity)
    : activity_(activity), project_(activity->GetProject()), projects_(project_->GetProjectList()),
      plan_(project_->GetPlanInstance())
{
    for (const auto& requirement : activity_->RequirementsRef())
        handles_.push_back(std::make_unique<PAEditCompetenceRequirementHandle>(requirement.get()));
}

template <class TimeT> bool RequirementEditor<TimeT>::IsInPlan() const
{
    // The project is looked into only once its plan's list shows it is still there.
    return projects_ && projects_->Contains(project_) && project_->GetActivities().Contains(activity_);
}

template <class TimeT> void RequirementEditor<TimeT>::Apply()
{
    auto* composite = new ProjectActivityRequirementCommand<TimeT>(activity_);
    for (const auto& handle : handles_) {
        CreateProjectActivityRequirementCommand<TimeT> visitor(activity_, handle.get());
        // A row that answers null adds nothing; any other command passes into the composite's
        // ownership.
        if (Command* command = handle->Accept(visitor)) composite->Add(std::unique_ptr<Command>(command));
    }
    DoCommand(composite);
}

// The header declares these two instantiations extern, so without them here other sources would
// not link.
template class RequirementEditor<Time>;
template class RequirementEditor<TimeSpan>;
