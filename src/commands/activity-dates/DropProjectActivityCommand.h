#pragma once

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/activity-dates/DropDays.h"
#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/structure/TaskOfRow.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/WholeDaysOf.h"

#include <memory>
#include <vector>

// Lays a dropped activity out again as day bars on the target row: its bars go, and new ones on
// the counting days of the new range take their place. Where the range holds fewer counting
// days than the activity has bars, or a row refuses one of its bars at Do, it refuses and
// changes nothing.
template <class TimeT, class Aspect> class DropProjectActivityCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    DropProjectActivityCommand(RowT* target, ProjectActivity<TimeT>* activity, const Day<TimeT>& dropDay,
                               const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(target->GetPlanInstance())), oldOwner_(TaskOfRow(activity->GetRow())),
          newOwner_(target->GetItem()), activity_(activity), dirty_(*activity)
    {
        std::vector<PlanItem<Task, Resource, TimeT>*> items;
        for (const auto& entry : activity->PlanItemsRef())
            items.push_back(entry.second);
        const Days free = WholeDaysOf(target->FreeRangeAt(activity_days::StartOf(dropDay)));
        const std::vector<Day<TimeT>> days =
            DropDays(free, range, static_cast<int>(items.size()), ignoreWeekends);
        // Too few counting days for the bars: the drop refuses rather than give bars up.
        if (days.size() < items.size()) return;
        placed_ = 1;
        for (auto* item : items)
            children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(item, 0));
        for (const Day<TimeT>& day : days)
            children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
                target, activity_days::WholeDay(day), activity->RequirementsRef(), activity));
    }

    int Do() override
    {
        if (!placed_) return 0;
        this->Before();
        done_ = children_.DoAll() ? 1 : 0;
        if (done_) {
            dirty_.Mark();
            Announce(oldOwner_, newOwner_);
        }
        this->After();
        return done_;
    }
    void Undo() override
    {
        if (!done_) return;
        this->Before();
        dirty_.Restore();
        children_.UndoAll();
        done_ = 0;
        Announce(newOwner_, oldOwner_);
        this->After();
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        if (done_) return 1;
        if (!placed_) return 0;
        this->Before();
        done_ = children_.RedoAll() ? 1 : 0;
        if (done_) {
            dirty_.Mark();
            Announce(oldOwner_, newOwner_);
        }
        this->After();
        return done_;
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return placed_; }

    // 0 when the range holds fewer counting days than the activity has bars.
    int IsPlaced() const { return placed_; }
    const ChildCommands& GetChildren() const { return children_; }

private:
    void Announce(Task* from, Task* to)
    {
        PublishEvent(ProjectActivityEvents<TimeT>::Remove(from, activity_));
        PublishEvent(ProjectActivityEvents<TimeT>::Add(to, activity_));
    }

    Task* oldOwner_;
    Task* newOwner_;
    ProjectActivity<TimeT>* activity_;
    ChildCommands children_;
    DirtyHandler dirty_;
    int placed_ = 0;
    // Whether the children's change is in the plan.
    int done_ = 0;
};
