#include "graphics/AddDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "core/ProjectActivity.h"
#include "graphics/DecisionPointEvents.h"

template <class TimeT>
AddDecisionPointCommand<TimeT>::AddDecisionPointCommand(DecisionPoint<TimeT>* point)
    : Command(PlanKeyOf(point->GetActivity()->GetPlanInstance())), dirty_(*point->GetActivity()),
      point_(point)
{
}

template <class TimeT> AddDecisionPointCommand<TimeT>::~AddDecisionPointCommand()
{
    if (!done_) delete point_;
}

template <class TimeT> int AddDecisionPointCommand<TimeT>::Do()
{
    AttachDecisionPoint(point_);
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void AddDecisionPointCommand<TimeT>::Undo()
{
    // The command owns the point again.
    DetachDecisionPoint(point_);
    done_ = 0;
    dirty_.Restore();
}

template class AddDecisionPointCommand<Time>;
template class AddDecisionPointCommand<TimeSpan>;
