#pragma once

#include "commands/activity-dates/ActivityDays.h"
#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanItem.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "core/time/WorkingDayWalk.h"

#include <memory>
#include <vector>

// Moves one end of an activity: shrinking deletes the bars of the days given up, growing adds
// bars on the days gained. Planned in the first Do. A bar its row refuses refuses the whole
// resize, which then changes nothing.
template <class TimeT, class Aspect> class ResizeProjectActivityCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;

    ResizeProjectActivityCommand(ProjectActivity<TimeT>* activity, const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity),
          range_(range), ignoreWeekends_(ignoreWeekends)
    {
    }

    int Do() override
    {
        if (done_) return 0;
        this->Before();
        if (!planned_) Plan();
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
        this->Before();
        done_ = children_.RedoAll() ? 1 : 0;
        if (done_) dirty_.Mark();
        this->After();
        return done_;
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    void Plan()
    {
        using namespace activity_days;
        planned_ = 1;
        const Days old = activity_->GetDayRange();
        if (old.Encloses(range_)) {
            const Days span = RangeChangeSpan(old, range_);
            // A bar that starts on a day given up but runs on into the new dates stays: it lies on
            // them as well, and the activity keeps at least one bar.
            const auto kept = DaysSpan(range_);
            std::vector<PlanItem<Task, Resource, TimeT>*> doomed;
            for (const auto& entry : activity_->PlanItemsRef()) {
                const Day<TimeT> day(entry.second->GetPeriod().From());
                if (span.From() <= day && day < span.To() && !entry.second->GetPeriod().Overlaps(kept))
                    doomed.push_back(entry.second);
            }
            for (auto* item : doomed)
                children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(item, 0));
            return;
        }
        // The counting days the activity gains, inside the plan's days.
        const Days span = Days::Intersect(RangeChangeSpan(range_, old), PlanDaysOf(*activity_));
        for (const Day<TimeT>& d : WorkingDayWalk<Day<TimeT>>(span, ignoreWeekends_).CountingDays())
            children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
                activity_->GetRow(), WholeDay(d), activity_->RequirementsRef(), activity_));
    }

    ChildCommands children_;
    DirtyHandler dirty_;
    ProjectActivity<TimeT>* activity_;
    Days range_;
    int ignoreWeekends_;
    int planned_ = 0;
    int done_ = 0;
};
