#include "graphics/DeleteDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "core/ProjectActivity.h"
#include "graphics/DecisionPointEvents.h"

template <class TimeT>
DeleteDecisionPointCommand<TimeT>::DeleteDecisionPointCommand(DecisionPoint<TimeT>* point)
    : Command(PlanKeyOf(point->GetPlanInstance())), dirty_(*point->GetActivity()), point_(point)
{
}

template <class TimeT> DeleteDecisionPointCommand<TimeT>::~DeleteDecisionPointCommand()
{
    if (done_) delete point_;
}

template <class TimeT> int DeleteDecisionPointCommand<TimeT>::Do()
{
    // The command owns the point from now on.
    DetachDecisionPoint(point_);
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void DeleteDecisionPointCommand<TimeT>::Undo()
{
    AttachDecisionPoint(point_);
    done_ = 0;
    dirty_.Restore();
}

template class DeleteDecisionPointCommand<Time>;
template class DeleteDecisionPointCommand<TimeSpan>;
