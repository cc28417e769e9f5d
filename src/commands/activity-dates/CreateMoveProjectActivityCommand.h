#pragma once

#include "commands/activity-dates/MoveProjectActivityAbeCommand.h"
#include "commands/activity-dates/MoveProjectActivityCommand.h"
#include "commands/activity-dates/ProjectActivityToAbeCommand.h"
#include "core/projects/ProjectActivityVisitor.h"

// Chooses the move for the kind of activity; none when the activity already has the new range.
// Any other range moves it, also one inside the present range.
template <class TimeT, class Aspect>
class CreateMoveProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    using Days = Range<Day<TimeT>>;

    CreateMoveProjectActivityCommand(ProjectActivity<TimeT>* activity, const Days& range, int fits,
                                     int ignoreWeekends)
        : range_(range), fits_(fits), ignoreWeekends_(ignoreWeekends)
    {
        if (!(activity->GetDayRange() == range)) activity->Accept(*this);
    }

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override
    {
        if (fits_)
            result_ = new MoveProjectActivityCommand<TimeT, Aspect>(&activity, range_, ignoreWeekends_);
        else
            result_ = new ProjectActivityToAbeCommand<TimeT, Aspect>(&activity, activity.GetRow(), range_);
        return 1;
    }
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override
    {
        result_ = new MoveProjectActivityAbeCommand<TimeT, Aspect>(&abe, range_, ignoreWeekends_);
        return 1;
    }

    // Handed to the caller, who owns it.
    Command* GetResult() const { return result_; }

private:
    Days range_;
    int fits_;
    int ignoreWeekends_;
    Command* result_ = nullptr;
};
