#pragma once

#include "core/Command.h"
#include "core/Day.h"
#include "core/ModelForward.h"
#include "core/ProjectActivity.h"
#include "core/Range.h"

// Dropping a dragged project activity on the bar of another: the other activity would be split at
// the drop day and pushed aside to make room. Making room is not built yet, so the command changes
// nothing and records nothing.
template <class TimeT, class Aspect> class DropAndSplitProjectActivityCommand : public Command
{
public:
    DropAndSplitProjectActivityCommand(ProjectActivity<TimeT>* target, ProjectActivity<TimeT>* dragged,
                                       const Day<TimeT>& dropDay, const Range<Day<TimeT>>& range,
                                       int ignoreWeekends)
        : Command(PlanKeyOf(target->GetPlanInstance())), target_(target), dragged_(dragged),
          dropDay_(dropDay), range_(range), ignoreWeekends_(ignoreWeekends)
    {
    }

    int Do() override { return 0; }

    ProjectActivity<TimeT>* GetTarget() const { return target_; }
    ProjectActivity<TimeT>* GetDragged() const { return dragged_; }
    const Day<TimeT>& GetDropDay() const { return dropDay_; }
    const Range<Day<TimeT>>& GetRange() const { return range_; }
    int GetIgnoreWeekends() const { return ignoreWeekends_; }

private:
    ProjectActivity<TimeT>* target_;  // not owned
    ProjectActivity<TimeT>* dragged_; // not owned
    Day<TimeT> dropDay_;
    Range<Day<TimeT>> range_;
    int ignoreWeekends_;
};
