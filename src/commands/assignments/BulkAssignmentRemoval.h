#pragma once

#include "commands/assignments/DeleteSnapshotMap.h"
#include "commands/composite/PlanChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"

#include <vector>

// The common part of the commands that take staff off their work in bulk over two schemas: the
// records of both sides, the dirty handlers of both schemas, and the removal steps. A pair is
// always removed whole: a removed piece's counterpart is freed through the link.
template <class Row, class Other, class TimeT> class BulkAssignmentRemoval : public Command
{
public:
    using FirstSchema = PlanSchema<Row, Other, TimeT>;
    using SecondSchema = PlanSchema<Other, Row, TimeT>;

    int Do() override
    {
        Remove();
        firstDirty_.Mark();
        secondDirty_.Mark();
        Publish();
        return 1;
    }
    void Undo() override
    {
        secondMap_.Undo();
        firstMap_.Undo();
        firstDirty_.Restore();
        secondDirty_.Restore();
        Publish();
    }
    void Redo() override
    {
        firstMap_.Redo();
        secondMap_.Redo();
        firstDirty_.Mark();
        secondDirty_.Mark();
        Publish();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

protected:
    BulkAssignmentRemoval(FirstSchema* first, SecondSchema* second)
        : Command(PlanKeyOf(first->GetPlanInstance())), firstDirty_(*first), secondDirty_(*second),
          first_(first), second_(second)
    {
    }

    virtual void Remove() = 0;

    // Frees the counterparts of the chosen pieces of the requirement on the other side, then
    // takes the chosen pieces out and fills the period with open time again.
    template <class R, class O, class Choose>
    static void FreePieces(Requirement<R, O, TimeT>* requirement, const Range<TimeT>& period,
                           DeleteSnapshotMap<R, O, TimeT>& own, DeleteSnapshotMap<O, R, TimeT>& other,
                           Choose choose)
    {
        std::vector<Assignment<R, O, TimeT>*> chosen;
        for (const auto& entry : requirement->GetAssignments())
            if (entry.second->GetPartner() && choose(*entry.second)) chosen.push_back(entry.second.get());
        for (auto* piece : chosen) {
            auto* counterpart = piece->GetPartner();
            auto* farRequirement = counterpart->GetRequirement();
            const Range<TimeT> farPeriod = farRequirement->GetPeriod();
            other.SaveBefore(farRequirement);
            static_cast<void>(farRequirement->RemoveSegment(counterpart->From()).release());
            other.DiscardDropped(farRequirement, farRequirement->RefillOpenAssignments(farPeriod));
            other.SaveAfter(farRequirement);
            other.TakeOutUnassignedRequirements(farRequirement->GetPlanItem());
        }
        own.SaveBefore(requirement);
        for (auto* piece : chosen)
            static_cast<void>(requirement->RemoveSegment(piece->From()).release());
        own.DiscardDropped(requirement, requirement->RefillOpenAssignments(period));
        own.SaveAfter(requirement);
    }

    // Which period a requirement is filled with open time again after its pieces went.
    enum class Refill {
        // Its own, from its first piece to its last.
        OwnPeriod,
        // Its item's, taken before any requirement of the item changes.
        ItemPeriod
    };

    // Every item of the row, in start order, each requirement in list order.
    template <class R, class O, class Filter, class Choose>
    static void ClearRow(PlanSchemaRow<R, O, TimeT>& row, DeleteSnapshotMap<R, O, TimeT>& own,
                         DeleteSnapshotMap<O, R, TimeT>& other, Filter filter, Choose choose,
                         Refill refill = Refill::OwnPeriod)
    {
        for (const auto& entry : row) {
            auto* item = entry.second.get();
            const Range<TimeT> itemPeriod = item->GetPeriod();
            const std::vector<Requirement<R, O, TimeT>*> requirements(item->GetRequirements().begin(),
                                                                      item->GetRequirements().end());
            for (auto* requirement : requirements)
                if (filter(*requirement))
                    FreePieces(requirement,
                               refill == Refill::ItemPeriod ? itemPeriod : requirement->GetPeriod(), own,
                               other, choose);
            own.TakeOutUnassignedRequirements(item);
        }
    }

    // Both sides, the first one first.
    template <class Filter, class Choose>
    void ClearBothSides(Filter filter, Choose choose, Refill refill = Refill::OwnPeriod)
    {
        for (auto* row : *first_)
            ClearRow(*row, firstMap_, secondMap_, filter, choose, refill);
        for (auto* row : *second_)
            ClearRow(*row, secondMap_, firstMap_, filter, choose, refill);
    }

    void Publish() { PublishEvent(new PlanChangedEvent(first_->GetPlanInstance())); }

    DirtyHandler firstDirty_;
    DirtyHandler secondDirty_;
    FirstSchema* first_;
    SecondSchema* second_;
    // Destroyed before the handlers, the second side first.
    DeleteSnapshotMap<Row, Other, TimeT> firstMap_;
    DeleteSnapshotMap<Other, Row, TimeT> secondMap_;
};
