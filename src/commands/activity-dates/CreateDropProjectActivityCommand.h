#pragma once

#include "commands/activity-dates/ActivityDays.h"
#include "commands/activity-dates/DropDays.h"
#include "commands/activity-dates/DropProjectActivityAbeCommand.h"
#include "commands/activity-dates/DropProjectActivityCommand.h"
#include "commands/activity-dates/ProjectActivityAbeToAbeCommand.h"
#include "commands/activity-dates/ProjectActivityToAbeCommand.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "core/time/WholeDaysOf.h"

// Chooses what a dropped activity becomes on the target row: day bars again when the new range
// fits the row's free days around the drop day and holds a counting day for every bar, else an
// Abe; a dropped Abe becomes an activity again when the drop day is free and the free days hold a
// counting day of the new range for every one of its days, else it stays an Abe at its new place.
template <class TimeT, class Aspect>
class CreateDropProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    CreateDropProjectActivityCommand(ProjectActivity<TimeT>* activity, RowT* target,
                                     const Day<TimeT>& dropDay, const Days& range, int ignoreWeekends)
        : target_(target), dropDay_(dropDay), range_(range), ignoreWeekends_(ignoreWeekends)
    {
        activity->Accept(*this);
    }

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override
    {
        // Bars again only where the range holds a counting day for each of them; otherwise the
        // activity keeps all of its days as an Abe.
        if (Free().Encloses(range_) &&
            static_cast<int>(DropDays(Free(), range_, activity.GetDays(), ignoreWeekends_).size()) >=
                activity.GetDays())
        {
            result_ = new DropProjectActivityCommand<TimeT, Aspect>(target_, &activity, dropDay_, range_,
                                                                    ignoreWeekends_);
            laysBars_ = 1;
        } else
            result_ = new ProjectActivityToAbeCommand<TimeT, Aspect>(&activity, target_, range_);
        return 1;
    }
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override
    {
        // Bars again only where the free days around the drop day hold a counting day for every
        // day of the Abe; otherwise it keeps all of its days as an Abe at the new place, as a
        // plain activity dropped there does.
        if (Free().ContainsTime(dropDay_) && DropProjectActivityAbeCommand<TimeT, Aspect>::Fits(
                                                 Free(), range_, abe.WorkingDays(), ignoreWeekends_))
        {
            result_ = new DropProjectActivityAbeCommand<TimeT, Aspect>(target_, &abe, dropDay_, range_,
                                                                       ignoreWeekends_);
            laysBars_ = 1;
        } else
            result_ = new ProjectActivityAbeToAbeCommand<TimeT, Aspect>(&abe, target_, range_);
        return 1;
    }

    // Handed to the caller, who owns it; none only when the activity accepted no visit.
    Command* GetResult() const { return result_; }
    // Whether the result lays bars on the target row (a plain activity's drop, or an Abe's that
    // becomes an activity again), so that it must run after those whose present days it takes.
    int LaysBars() const { return laysBars_; }

private:
    Days Free() const { return WholeDaysOf(target_->FreeRangeAt(activity_days::StartOf(dropDay_))); }

    RowT* target_;
    Day<TimeT> dropDay_;
    Days range_;
    int ignoreWeekends_;
    Command* result_ = nullptr;
    int laysBars_ = 0;
};
