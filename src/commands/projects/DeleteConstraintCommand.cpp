/*
 * Takes a relative constraint out of its project and adds it back on undo. The project is looked
 * up through the constraint's left activity each time, so that activity must still lead to its
 * project whenever Do or Undo runs. Ownership follows done_, which becomes 1 only if this command
 * itself removed the constraint.
 */
#include "commands/projects/DeleteConstraintCommand.h"

#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "commands/projects/TemplateAddConstraintEvent.h"
#include "commands/projects/TemplateRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

#include <type_traits>

namespace
{
template <class TimeT> Project<TimeT>& ProjectOf(RelativeConstraint<TimeT>* constraint)
{
    return *constraint->GetLhs()->GetProject();
}
} // namespace

template <class TimeT>
DeleteConstraintCommand<TimeT>::DeleteConstraintCommand(RelativeConstraint<TimeT>* constraint)
    : Command(PlanKeyOf(constraint->GetPlanInstance())), constraint_(constraint),
      dirty_(ProjectOf(constraint))
{
}

template <class TimeT> DeleteConstraintCommand<TimeT>::~DeleteConstraintCommand()
{
    // At 0 the constraint is in its project or was taken by another command, so deleting it here
    // would free it twice.
    if (done_) delete constraint_;
}

template <class TimeT> int DeleteConstraintCommand<TimeT>::Do()
{
    // Two linked activities deleted in one step both hold a deletion of their link: the first
    // takes it, the second finds it gone and has nothing to own or to put back.
    if (!ProjectOf(constraint_).RemoveRelativeConstraint(constraint_).release()) return 1;
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanRemoveConstraintEvent(constraint_));
    else
        PublishEvent(new TemplateRemoveConstraintEvent(constraint_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void DeleteConstraintCommand<TimeT>::Undo()
{
    // A Do that found the constraint gone left done_ at 0; adding it here would enter it a second
    // time beside the command that did take it.
    if (!done_) return;
    ProjectOf(constraint_).AddRelativeConstraint(constraint_);
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanAddConstraintEvent(constraint_));
    else
        PublishEvent(new TemplateAddConstraintEvent(constraint_));
    done_ = 0;
    dirty_.Restore();
}

template class DeleteConstraintCommand<Time>;
template class DeleteConstraintCommand<TimeSpan>;
