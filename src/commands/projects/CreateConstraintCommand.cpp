/*
 * Adds a relative constraint between two activities to the project of the left one, and takes it
 * out again on undo. Both constructors build the constraint at once, so Do and Redo add the same
 * object. Ownership follows done_: the command holds the constraint at 0, the project at 1. TimeT
 * decides at compile time whether the plan or the template event goes out.
 */
#include "commands/projects/CreateConstraintCommand.h"

#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "commands/projects/TemplateAddConstraintEvent.h"
#include "commands/projects/TemplateRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

#include <type_traits>

template <class TimeT>
CreateConstraintCommand<TimeT>::CreateConstraintCommand(ProjectActivity<TimeT>* lhs,
                                                        ProjectActivity<TimeT>* rhs, int earliest, int latest)
    : Command(PlanKeyOf(lhs->GetPlanInstance())), projectDirty_(*lhs->GetProject()), lhs_(lhs), rhs_(rhs),
      constraint_(new RelativeConstraint<TimeT>(0, lhs, rhs, earliest, latest))
{
}

template <class TimeT>
CreateConstraintCommand<TimeT>::CreateConstraintCommand(ProjectActivity<TimeT>* lhs,
                                                        ProjectActivity<TimeT>* rhs)
    : Command(PlanKeyOf(lhs->GetPlanInstance())), projectDirty_(*lhs->GetProject()), lhs_(lhs), rhs_(rhs),
      constraint_(RelativeConstraint<TimeT>::RelativeConstraintFromGap(lhs, rhs).release())
{
}

template <class TimeT> CreateConstraintCommand<TimeT>::~CreateConstraintCommand()
{
    // Reached with 0 when Do never ran or was undone last; otherwise the constraint belongs to the
    // project and must not be freed here.
    if (!done_) delete constraint_;
}

template <class TimeT> int CreateConstraintCommand<TimeT>::Do()
{
    lhs_->GetProject()->AddRelativeConstraint(constraint_);
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanAddConstraintEvent(constraint_));
    else
        PublishEvent(new TemplateAddConstraintEvent(constraint_));
    projectDirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void CreateConstraintCommand<TimeT>::Undo()
{
    // The constraint is released, not destroyed, because the event below and a later Redo still
    // use it.
    static_cast<void>(lhs_->GetProject()->RemoveRelativeConstraint(constraint_).release());
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanRemoveConstraintEvent(constraint_));
    else
        PublishEvent(new TemplateRemoveConstraintEvent(constraint_));
    done_ = 0;
    projectDirty_.Restore();
}

template class CreateConstraintCommand<Time>;
template class CreateConstraintCommand<TimeSpan>;
