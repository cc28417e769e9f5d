#pragma once

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/activity-dates/DropDays.h"
#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/structure/TaskOfRow.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/WholeDaysOf.h"

#include <memory>
#include <vector>

// Turns a dropped Abe back into an ordinary activity with day bars on the target row, one for
// each of its days on the counting days of the free days around the drop day; where those are
// too few, or a row refuses one of the bars at Do, it refuses and changes nothing: the Abe stays.
// Owns the Abe while done.
template <class TimeT, class Aspect> class DropProjectActivityAbeCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    DropProjectActivityAbeCommand(RowT* target, ProjectActivityAbe<TimeT>* abe, const Day<TimeT>& dropDay,
                                  const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(target->GetPlanInstance())), oldOwner_(TaskOfRow(abe->GetRow())),
          newOwner_(target->GetItem()), abe_(abe),
          dirty_(std::make_unique<DirtyHandler>(*abe->GetDecorated()))
    {
        ProjectActivity<TimeT>* wrapped = abe->GetDecorated();
        const Days free = WholeDaysOf(target->FreeRangeAt(activity_days::StartOf(dropDay)));
        const std::vector<Day<TimeT>> days = DropDays(free, range, abe->WorkingDays(), ignoreWeekends);
        // With fewer counting days than its length the activity would lose days without a word,
        // and without any it would stand in the project with no bar at all: the drop refuses and
        // the Abe stays.
        placed_ = Fits(free, range, abe->WorkingDays(), ignoreWeekends) ? 1 : 0;
        if (!placed_) return;
        for (const Day<TimeT>& day : days)
            children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
                target, activity_days::WholeDay(day), wrapped->RequirementsRef(), wrapped));
    }
    ~DropProjectActivityAbeCommand() override
    {
        children_.DeleteBackward();
        // Done, the activity stands in the project again and the Abe is the command's.
        if (done_) delete abe_;
        dirty_.reset();
    }

    int Do() override
    {
        if (!placed_) return 0;
        this->Before();
        if (!children_.DoAll()) {
            this->After();
            return 0;
        }
        return Finish();
    }
    void Undo() override
    {
        if (!done_) return;
        this->Before();
        dirty_->Restore();
        abe_->TakeOver();
        children_.UndoAll();
        PublishEvent(ProjectActivityEvents<TimeT>::AddAbe(oldOwner_, abe_));
        PublishEvent(ProjectActivityEvents<TimeT>::Remove(newOwner_, abe_->GetDecorated()));
        this->After();
        done_ = 0;
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        if (done_) return 1;
        if (!placed_) return 0;
        this->Before();
        if (!children_.RedoAll()) {
            this->After();
            return 0;
        }
        return Finish();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return placed_; }
    // 0 when the free days around the drop day hold fewer counting days than the Abe's length.
    int IsPlaced() const { return placed_; }

    // The free days hold a counting day of the range for each of the Abe's days (one at least).
    static bool Fits(const Days& free, const Days& range, int length, int ignoreWeekends)
    {
        return length > 0 && static_cast<int>(DropDays(free, range, length, ignoreWeekends).size()) >= length;
    }

    const ChildCommands& GetChildren() const { return children_; }

private:
    int Finish()
    {
        abe_->GiveBack();
        dirty_->Mark();
        done_ = 1;
        PublishEvent(ProjectActivityEvents<TimeT>::Add(newOwner_, abe_->GetDecorated()));
        PublishEvent(ProjectActivityEvents<TimeT>::RemoveAbe(oldOwner_, abe_));
        this->After();
        return 1;
    }

    Task* oldOwner_;
    Task* newOwner_;
    ProjectActivityAbe<TimeT>* abe_;
    ChildCommands children_;
    int placed_ = 0;
    int done_ = 0;
    std::unique_ptr<DirtyHandler> dirty_;
};
