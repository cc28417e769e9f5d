/*
 * Picks the resize command while it is being constructed: Accept calls back one of the two visits,
 * which stores a new command. A plain activity keeps its bars if the caller says the range fits,
 * and otherwise becomes an Abe on its own row. An Abe is simply moved to the range.
 */
#pragma once

#include "commands/activity-dates/MoveProjectActivityAbeCommand.h"
#include "commands/activity-dates/ProjectActivityResizedToAbeCommand.h"
#include "commands/activity-dates/ResizeProjectActivityCommand.h"
#include "core/projects/ProjectActivityVisitor.h"

// Chooses the resize for the kind of activity.
template <class TimeT, class Aspect>
class CreateResizeProjectActivityCommand : public ProjectActivityVisitor<TimeT>
{
public:
    using Days = Range<Day<TimeT>>;

    CreateResizeProjectActivityCommand(ProjectActivity<TimeT>* activity, const Days& range, int fits,
                                       int ignoreWeekends)
        : range_(range), fits_(fits), ignoreWeekends_(ignoreWeekends)
    {
        // Runs last, as the visits read the members set above. There is no check for an unchanged
        // range, so the present range also yields a command.
        activity->Accept(*this);
    }

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override
    {
        if (fits_) {
            result_ = new ResizeProjectActivityCommand<TimeT, Aspect>(&activity, range_, ignoreWeekends_);
            laysBars_ = 1;
        } else
            result_ = new ProjectActivityResizedToAbeCommand<TimeT, Aspect>(&activity, activity.GetRow(),
                                                                            range_, ignoreWeekends_);
        return 1;
    }
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override
    {
        // fits_ plays no part here: an Abe stays an Abe and laysBars_ stays 0.
        result_ = new MoveProjectActivityAbeCommand<TimeT, Aspect>(&abe, range_, ignoreWeekends_);
        return 1;
    }

    // Null if no visit took place. The class never deletes the command, so the caller must, and
    // only once, as each call returns the same pointer.
    Command* GetResult() const { return result_; }
    // Whether the result lays bars on the activity's row: a resize that keeps the activity's bars.
    int LaysBars() const { return laysBars_; }

private:
    Days range_;
    int fits_;
    int ignoreWeekends_;
    Command* result_ = nullptr;
    int laysBars_ = 0;
};
