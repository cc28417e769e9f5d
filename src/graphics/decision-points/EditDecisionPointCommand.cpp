/*
 * Writes one of two stored sets of values into the point, the edited ones for Do and those read at
 * construction for Undo, both through Apply. Whether the offsets differ is settled once in the
 * constructor, so doing and undoing send the same notices.
 */
#include "graphics/decision-points/EditDecisionPointCommand.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/DecisionPointEvents.h"

// The last initialiser reads oldOffsets_, so that member must stay declared before
// offsetsChanged_.
template <class TimeT>
EditDecisionPointCommand<TimeT>::EditDecisionPointCommand(DecisionPoint<TimeT>* point,
                                                          DecisionPoint<TimeT>* newValues)
    : Command(PlanKeyOf(point->GetPlanInstance())), dirty_(*point), point_(point), newValues_(newValues),
      oldOffsets_(*point), oldText_(point->TextRef()),
      offsetsChanged_(static_cast<const Range<Day<TimeSpan>>&>(*newValues) != oldOffsets_ ? 1 : 0)
{
}

// Defined here because the unique_ptr needs the complete DecisionPoint, which the header only
// declares.
template <class TimeT> EditDecisionPointCommand<TimeT>::~EditDecisionPointCommand() = default;

template <class TimeT>
void EditDecisionPointCommand<TimeT>::Apply(const Range<Day<TimeSpan>>& offsets, const SimpleString& text)
{
    // Has to come before the assignment, while the point still holds the offsets its marker was
    // placed by.
    if (offsetsChanged_) PublishDecisionPointShown(point_, 0);
    static_cast<Range<Day<TimeSpan>>&>(*point_) = offsets;
    point_->TextRef() = text;
    if (offsetsChanged_) {
        PublishDecisionPointShown(point_, 1);
        PublishActivityChanged(point_->GetActivity());
    }
}

template <class TimeT> int EditDecisionPointCommand<TimeT>::Do()
{
    Apply(*newValues_, newValues_->TextRef());
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditDecisionPointCommand<TimeT>::Undo()
{
    Apply(oldOffsets_, oldText_);
    dirty_.Restore();
}

template class EditDecisionPointCommand<Time>;
template class EditDecisionPointCommand<TimeSpan>;
