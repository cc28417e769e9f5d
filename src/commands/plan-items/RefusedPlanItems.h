#pragma once

#include "commands/assignments/DeleteAssignmentCommand.h"
#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The activity bars a gesture took off their rows and could not put back: another item took the
// start meanwhile, and the row refused. The list owns them, held off the rows (one owner, as the
// ledger counts it), and frees them when it goes.
//
// Kept, a bar stays as it was (still listed by its activity, its pieces still paired), so that a
// command made before the refusal, which may name it, meets it off its row, where that command
// refuses as a whole; the plan's undo history, whose steps may name it too, is cleared. Detached
// (once nothing made before can run any more, and at the latest when the list goes), it leaves
// the plan: its activity forgets it, its pieces' counterparts become open time, and the views
// drop it.
template <class TimeT> class RefusedPlanItems
{
public:
    using ItemT = PlanItem<Task, Resource, TimeT>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    RefusedPlanItems() = default;
    RefusedPlanItems(const RefusedPlanItems&) = delete;
    RefusedPlanItems& operator=(const RefusedPlanItems&) = delete;
    RefusedPlanItems(RefusedPlanItems&&) noexcept = default;
    RefusedPlanItems& operator=(RefusedPlanItems&&) = delete;
    ~RefusedPlanItems() { Detach(); }

    // Files a held item back on its row under its start, no longer held; a row that holds the
    // start refuses, and then the list keeps the item. True when the row took it.
    bool PutBack(RowT* row, ItemT* item)
    {
        if (row->Place(item->GetPeriod().From(), item)) {
            item->MarkUnheld();
            return true;
        }
        Keep(row, item);
        return false;
    }

    // Takes a held item that its row refused, owned from now on.
    void Keep(RowT* row, ItemT* item)
    {
        if (PlanInstance* plan = row->GetPlanInstance()) GetUndoRegistry().Clear(plan);
        kept_.push_back(Kept{row, std::unique_ptr<ItemT>(item), false});
    }

    // Appends the other list's items, owned from now on.
    void Take(RefusedPlanItems&& other)
    {
        for (Kept& kept : other.kept_)
            kept_.push_back(std::move(kept));
        other.kept_.clear();
    }

    // Takes each kept item out of the plan, once.
    void Detach()
    {
        for (Kept& kept : kept_) {
            if (kept.detached) continue;
            kept.detached = true;
            ItemT* item = kept.item.get();
            std::vector<Assignment<Resource, Task, TimeT>*> partners;
            for (auto* requirement : item->GetRequirements())
                for (const auto& piece : requirement->GetAssignments())
                    if (auto* partner = piece.second->GetPartner()) {
                        partners.push_back(partner);
                        piece.second->SetPartner(nullptr);
                    }
            for (auto* partner : partners) {
                partner->SetPartner(nullptr);
                DeleteAssignmentCommand<Resource, Task, TimeT> free(partner);
                static_cast<void>(free.Do());
            }
            item->ReleaseProjectActivity();
            PublishEvent(new typename PlanSideEvents<Task, Resource, TimeT>::Remove(kept.row->GetItem(), item));
        }
    }

    bool IsEmpty() const { return kept_.empty(); }
    std::size_t Count() const { return kept_.size(); }
    const ItemT* At(std::size_t index) const { return kept_[index].item.get(); }

private:
    struct Kept {
        RowT* row;
        std::unique_ptr<ItemT> item;
        bool detached;
    };
    std::vector<Kept> kept_;
};
