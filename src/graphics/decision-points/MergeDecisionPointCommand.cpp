/*
 * Appends the dropped point's text to the receiving point and detaches the dropped one; Undo
 * reverses both. done_ records who owns the dropped point and must change together with its
 * detaching and attaching.
 */
#include "graphics/decision-points/MergeDecisionPointCommand.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/decision-points/DecisionPointEvents.h"

#include <string>

template <class TimeT>
MergeDecisionPointCommand<TimeT>::MergeDecisionPointCommand(DecisionPoint<TimeT>* receiving,
                                                            DecisionPoint<TimeT>* dropped)
    : Command(PlanKeyOf(receiving->GetActivity()->GetPlanInstance())), dirty_(*receiving),
      receiving_(receiving), dropped_(dropped), savedText_(receiving->TextRef())
{
}

template <class TimeT> MergeDecisionPointCommand<TimeT>::~MergeDecisionPointCommand()
{
    // While done, the point is on no activity's list; after an undo the activity has it again.
    if (done_) delete dropped_;
}

template <class TimeT> int MergeDecisionPointCommand<TimeT>::Do()
{
    // Texts A and B give A, a line break, then B. A redo joins the same two texts, since Undo has
    // put A back.
    const std::string joined = std::string(receiving_->GetText()) + "\r\n" + dropped_->GetText();
    receiving_->TextRef() = SimpleString(joined.c_str());
    DetachDecisionPoint(dropped_);
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void MergeDecisionPointCommand<TimeT>::Undo()
{
    receiving_->TextRef() = savedText_;
    AttachDecisionPoint(dropped_);
    dirty_.Restore();
    done_ = 0;
}

template class MergeDecisionPointCommand<Time>;
template class MergeDecisionPointCommand<TimeSpan>;
