#pragma once

#include "commands/activity-dates/ActivityDays.h"
#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanItem.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "core/time/WorkingDayWalk.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

// Gives an activity new dates on its row: the days it leaves lose their bars and the days it
// enters get new ones; the days it keeps are untouched. Planned once, at construction. The new
// bars go only on counting days of the new dates that no kept bar holds, those the activity
// enters first; where those are too few for the bars that move (the plan ends first, or the kept
// bars leave too little room), the command refuses and changes nothing rather than give up a bar
// or lay one past its dates, onto a neighbour's.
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
        std::vector<PlanItem<Task, Resource, TimeT>*> leaving;
        std::set<Day<TimeT>> keptDays;
        for (const auto& entry : activity->PlanItemsRef()) {
            const Day<TimeT> day(entry.second->GetPeriod().From());
            if (left.From() <= day && day < left.To())
                leaving.push_back(entry.second);
            else
                keptDays.insert(day);
        }
        // The counting days of the new dates that no kept bar holds, those the activity enters
        // first: no bar goes past the dates it was planned for, onto a neighbour's bar.
        const WorkingDayWalk<Day<TimeT>> walk(Days::Intersect(range, PlanDaysOf(*activity)), ignoreWeekends);
        std::vector<Day<TimeT>> days;
        for (const bool inEntered : {true, false})
            for (const Day<TimeT>& d : walk.CountingDays())
                if (entered.ContainsTime(d) == inEntered && !keptDays.count(d)) days.push_back(d);
        if (days.size() < leaving.size()) return;
        placed_ = 1;
        // All bars leave before the new ones come, so that no new bar meets one still to go.
        for (auto* item : leaving)
            children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(item, 0));
        for (std::size_t i = 0; i < leaving.size(); ++i)
            children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
                activity->GetRow(), WholeDay(days[i]), activity->RequirementsRef(),
                leaving[i]->GetProjectActivity()));
    }

    int Do() override
    {
        if (!placed_) return 0;
        this->Before();
        children_.DoAll();
        dirty_.Mark();
        this->After();
        return 1;
    }
    void Undo() override
    {
        if (!placed_) return;
        this->Before();
        children_.UndoAll();
        dirty_.Restore();
        this->After();
    }
    void Redo() override
    {
        if (!placed_) return;
        this->Before();
        children_.RedoAll();
        dirty_.Mark();
        this->After();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return placed_; }

    // 0 when the new dates hold too few counting days for the bars; the command then changes nothing.
    int IsPlaced() const { return placed_; }
    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
    DirtyHandler dirty_;
    int placed_ = 0;
};
