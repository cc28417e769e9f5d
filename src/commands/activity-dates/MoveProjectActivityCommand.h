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

// Gives an activity new dates on its row: every bar outside the new dates goes, on both sides of
// the days the old and the new dates share, and the days it enters get new ones; the bars inside
// the new dates are untouched. Planned once, at construction. The new bars go only on counting
// days of the new dates that no kept bar holds, those the activity enters first; where those are
// too few for the bars that move (the plan ends first, or the kept bars leave too little room),
// the command refuses and changes nothing rather than give up a bar or lay one past its dates,
// onto a neighbour's. A bar its row refuses at Do refuses the whole move, which then changes
// nothing either.
template <class TimeT, class Aspect> class MoveProjectActivityCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;

    MoveProjectActivityCommand(ProjectActivity<TimeT>* activity, const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity)
    {
        using namespace activity_days;
        const Days old = activity->GetDayRange();
        std::vector<PlanItem<Task, Resource, TimeT>*> leaving;
        std::set<Day<TimeT>> keptDays;
        for (const auto& entry : activity->PlanItemsRef()) {
            const Day<TimeT> day(entry.second->GetPeriod().From());
            if (range.ContainsTime(day))
                keptDays.insert(day);
            else
                leaving.push_back(entry.second);
        }
        // The counting days of the new dates that no kept bar holds, those the activity enters
        // first: no bar goes past the dates it was planned for, onto a neighbour's bar.
        const WorkingDayWalk<Day<TimeT>> walk(Days::Intersect(range, PlanDaysOf(*activity)), ignoreWeekends);
        std::vector<Day<TimeT>> days;
        for (const bool entered : {true, false})
            for (const Day<TimeT>& d : walk.CountingDays())
                if (!old.ContainsTime(d) == entered && !keptDays.count(d)) days.push_back(d);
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
        done_ = children_.DoAll() ? 1 : 0;
        if (done_) dirty_.Mark();
        this->After();
        return done_;
    }
    void Undo() override
    {
        if (!done_) return;
        this->Before();
        children_.UndoAll();
        dirty_.Restore();
        done_ = 0;
        this->After();
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        if (done_) return 1;
        if (!placed_) return 0;
        this->Before();
        done_ = children_.RedoAll() ? 1 : 0;
        if (done_) dirty_.Mark();
        this->After();
        return done_;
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
    // Whether the children's change is in the plan.
    int done_ = 0;
};
