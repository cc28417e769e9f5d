/*
 * Exchanges two plan items between their rows while each keeps its own period. Do and Undo follow
 * the same path: take both items out, file them crosswise, set their row pointers, then announce
 * the moves. The two rows are fixed at construction and not re-read from the items, so Undo still
 * knows where each item came from.
 */
#include "commands/SwapPlanItemCommand.h"

#include "commands/PlanSideEvents.h"
#include "core/Assignment.h"
#include "core/EventBus.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

template <class Row, class Other, class TimeT>
SwapPlanItemCommand<Row, Other, TimeT>::SwapPlanItemCommand(ItemT* first, ItemT* second)
    : Command(PlanKeyOf(first->GetPlanInstance())), firstDirty_(*first->GetRow()),
      secondDirty_(*second->GetRow()), first_(first), second_(second), firstRow_(first->GetRow()),
      secondRow_(second->GetRow())
{
}

template <class Row, class Other, class TimeT> int SwapPlanItemCommand<Row, Other, TimeT>::Do()
{
    using Events = PlanSideEvents<Row, Other, TimeT>;
    // Rows file their items by start time, so the start serves as the key for both removal and
    // insertion. With first_ starting at 6 and second_ at 14, firstRow_ ends up holding second_
    // under 14 and secondRow_ holding first_ under 6.
    const TimeT a = first_->GetPeriod().From();
    const TimeT b = second_->GetPeriod().From();
    // release() gives up the returned ownership without deleting, because the item is about to be
    // filed in the other row.
    static_cast<void>(firstRow_->Remove(a).release());
    PublishEvent(new typename Events::Remove(firstRow_->GetItem(), first_));
    static_cast<void>(secondRow_->Remove(b).release());
    PublishEvent(new typename Events::Remove(secondRow_->GetItem(), second_));
    // Both taken out before either is filed, so that equal starts cannot push one out.
    static_cast<void>(secondRow_->Insert(a, first_).release());
    first_->SetRow(secondRow_);
    static_cast<void>(firstRow_->Insert(b, second_).release());
    second_->SetRow(firstRow_);
    firstDirty_.Mark();
    secondDirty_.Mark();
    Announce();
    return 1;
}

template <class Row, class Other, class TimeT> void SwapPlanItemCommand<Row, Other, TimeT>::Undo()
{
    using Events = PlanSideEvents<Row, Other, TimeT>;
    // The swap changed no period, so these are the same keys as in Do. The rows are crossed now:
    // second_ sits in firstRow_ under b, and first_ in secondRow_ under a.
    const TimeT a = first_->GetPeriod().From();
    const TimeT b = second_->GetPeriod().From();
    static_cast<void>(firstRow_->Remove(b).release());
    PublishEvent(new typename Events::Remove(firstRow_->GetItem(), second_));
    static_cast<void>(secondRow_->Remove(a).release());
    PublishEvent(new typename Events::Remove(secondRow_->GetItem(), first_));
    static_cast<void>(secondRow_->Insert(b, second_).release());
    second_->SetRow(secondRow_);
    static_cast<void>(firstRow_->Insert(a, first_).release());
    first_->SetRow(firstRow_);
    firstDirty_.Restore();
    secondDirty_.Restore();
    Announce();
}

// Runs last in Do and Undo, when both items are filed and their row pointers match. Besides the
// two items it reports the plan items on the other side, reached through the partner of each
// assignment; assignments without a partner are passed over. A partner item reached through two
// assignments is announced twice.
template <class Row, class Other, class TimeT> void SwapPlanItemCommand<Row, Other, TimeT>::Announce() const
{
    using Events = PlanSideEvents<Row, Other, TimeT>;
    using ActivityEvents = PlanSideEvents<Other, Row, TimeT>;
    PublishEvent(new typename Events::Move(first_));
    PublishEvent(new typename Events::Move(second_));
    for (ItemT* duty : {first_, second_})
        for (auto* requirement : duty->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (auto* partner = entry.second->GetPartner())
                    PublishEvent(new typename ActivityEvents::Move(partner->GetRequirement()->GetPlanItem()));
}

template class SwapPlanItemCommand<Resource, Task, Time>;
template class SwapPlanItemCommand<Resource, Task, TimeSpan>;
