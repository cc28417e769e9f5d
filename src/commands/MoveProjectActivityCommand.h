#pragma once

#include "commands/ActivityDays.h"
#include "commands/AddPlanItemCommand.h"
#include "commands/ChildCommands.h"
#include "commands/DeletePlanItemCommand.h"
#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/PlanItem.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"

#include <memory>
#include <vector>

// Gives an activity new dates on its row: the days it leaves lose their bars and the days it
// enters get new ones; the days it keeps are untouched. Planned once, at construction.
template <class TimeT, class Aspect> class MoveProjectActivityCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;

    MoveProjectActivityCommand(ProjectActivity<TimeT>* activity, const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity)
    {
        using namespace activity_days;
        Days left = activity->GetDayRange();
        Days entered = range;
        if (entered.From() < left.To() && left.From() < entered.To()) {
            const Days kept = Days::Intersect(left, entered);
            left = RangeChangeSpan(left, kept);
            entered = RangeChangeSpan(entered, kept);
        }
        Day<TimeT> next = entered.From();
        bool any = AdvanceToCountingDay(next, ignoreWeekends);
        std::vector<PlanItem<Task, Resource, TimeT>*> items;
        for (const auto& entry : activity->PlanItemsRef())
            items.push_back(entry.second);
        for (auto* item : items) {
            const Day<TimeT> day(item->GetPeriod().From());
            if (!(left.From() <= day && day < left.To())) continue;
            children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(item, 0));
            // The entered days may run on past the new end (a weekend skipped); they are used up
            // only when the next day is the end itself.
            if (!any || next == entered.To()) continue;
            children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
                activity->GetRow(), WholeDay(next), activity->RequirementsRef(), item->GetProjectActivity()));
            next = MoveDays(next, 1);
            any = AdvanceToCountingDay(next, ignoreWeekends);
        }
    }

    int Do() override
    {
        this->Before();
        children_.DoAll();
        dirty_.Mark();
        this->After();
        return 1;
    }
    void Undo() override
    {
        this->Before();
        children_.UndoAll();
        dirty_.Restore();
        this->After();
    }
    void Redo() override
    {
        this->Before();
        children_.RedoAll();
        dirty_.Mark();
        this->After();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
    DirtyHandler dirty_;
};
