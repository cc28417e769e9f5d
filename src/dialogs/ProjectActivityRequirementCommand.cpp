#include "dialogs/ProjectActivityRequirementCommand.h"

#include "commands/activities/PlanActivityRequirementsChangedEvent.h"
#include "commands/activities/ProjectActivityChangedEvents.h"
#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

namespace
{
// The activity's bars follow its change event; what counts the plan's requirements (the staff
// figures, the project's planned days) follows the requirements' own, which a template, outside
// every plan, has no use for.
template <class TimeT> void PublishChanged(ProjectActivity<TimeT>* activity, bool requirementsChanged)
{
    PublishProjectActivityChanged(activity);
    if constexpr (std::is_same_v<TimeT, Time>)
        if (requirementsChanged) PublishEvent(new PlanActivityRequirementsChangedEvent(activity));
}
} // namespace

template <class TimeT>
ProjectActivityRequirementCommand<TimeT>::ProjectActivityRequirementCommand(ProjectActivity<TimeT>* activity)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity)
{
}

template <class TimeT> int ProjectActivityRequirementCommand<TimeT>::Do()
{
    // Its children, the requirement changes of the dialog, do not refuse.
    static_cast<void>(children_.DoAll());
    dirty_.Mark();
    PublishChanged(activity_, children_.Count() > 0);
    return 1;
}

template <class TimeT> void ProjectActivityRequirementCommand<TimeT>::Undo()
{
    children_.UndoAll();
    dirty_.Restore();
    PublishChanged(activity_, children_.Count() > 0);
}

template <class TimeT> void ProjectActivityRequirementCommand<TimeT>::Redo()
{
    static_cast<void>(children_.RedoAll());
    dirty_.Mark();
    PublishChanged(activity_, children_.Count() > 0);
}

template class ProjectActivityRequirementCommand<Time>;
template class ProjectActivityRequirementCommand<TimeSpan>;
