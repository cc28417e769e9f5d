/*
 * Swaps two duties between their rows by taking both out and filing each in the other's row under
 * its unchanged start. Do and Undo run the same Exchange with the duties in opposite places. Only
 * an exchange that succeeds touches the dirty marks of both rows and announces the moves.
 */
#include "commands/plan-items/SwapPlanItemCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
SwapPlanItemCommand<Row, Other, TimeT>::SwapPlanItemCommand(ItemT* first, ItemT* second)
    : Command(PlanKeyOf(first->GetPlanInstance())), firstDirty_(*first->GetRow()),
      secondDirty_(*second->GetRow()), first_(first), second_(second), firstRow_(first->GetRow()),
      secondRow_(second->GetRow())
{
}

template <class Row, class Other, class TimeT>
bool SwapPlanItemCommand<Row, Other, TimeT>::Exchange(RowT* pRow, ItemT* p, RowT* qRow, ItemT* q)
{
    using Events = PlanSideEvents<Row, Other, TimeT>;
    const TimeT pStart = p->GetPeriod().From();
    const TimeT qStart = q->GetPeriod().From();
    // Each start must be free in the other row but for the item that leaves it, before anything
    // changes; the drop rule made sure of it, and a taken one refuses the swap in every build.
    const auto leaving = [p, q](const ItemT* found) { return !found || found == p || found == q; };
    // With p at 8 and q at 14, q's row must hold nothing at 8 and p's row nothing at 14. With both
    // at 8, each lookup finds the item that is about to leave, which is no obstacle.
    const bool free = pRow->Find(pStart) == p && qRow->Find(qStart) == q && leaving(qRow->Find(pStart)) &&
                      leaving(pRow->Find(qStart));
    if (!free) return false;
    // Letting go of the owning pointer keeps p alive while it is in no row; Place files the same
    // object again below.
    static_cast<void>(pRow->Remove(pStart).release());
    PublishEvent(new typename Events::Remove(pRow->GetItem(), p));
    static_cast<void>(qRow->Remove(qStart).release());
    PublishEvent(new typename Events::Remove(qRow->GetItem(), q));
    // Both taken out before either is filed, so that equal starts cannot push one out.
    static_cast<void>(qRow->Place(pStart, p));
    p->SetRow(qRow);
    static_cast<void>(pRow->Place(qStart, q));
    q->SetRow(pRow);
    return true;
}

template <class Row, class Other, class TimeT> int SwapPlanItemCommand<Row, Other, TimeT>::Do()
{
    if (!Exchange(firstRow_, first_, secondRow_, second_)) return 0;
    firstDirty_.Mark();
    secondDirty_.Mark();
    Announce();
    return 1;
}

template <class Row, class Other, class TimeT> void SwapPlanItemCommand<Row, Other, TimeT>::Undo()
{
    // After Do the second duty sits in the first row and the first in the second, so the pairs are
    // crossed here.
    if (!Exchange(firstRow_, second_, secondRow_, first_)) return;
    firstDirty_.Restore();
    secondDirty_.Restore();
    Announce();
}

template <class Row, class Other, class TimeT> void SwapPlanItemCommand<Row, Other, TimeT>::Announce() const
{
    using Events = PlanSideEvents<Row, Other, TimeT>;
    using ActivityEvents = PlanSideEvents<Other, Row, TimeT>;
    PublishEvent(new typename Events::Move(first_));
    PublishEvent(new typename Events::Move(second_));
    // The items at the other end of the duties' assignments get a move event too; an assignment
    // without a partner is skipped.
    for (ItemT* duty : {first_, second_})
        for (auto* requirement : duty->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (auto* partner = entry.second->GetPartner())
                    PublishEvent(new typename ActivityEvents::Move(partner->GetRequirement()->GetPlanItem()));
}

template class SwapPlanItemCommand<Resource, Task, Time>;
template class SwapPlanItemCommand<Resource, Task, TimeSpan>;
