#pragma once

#include "commands/activity-dates/ActivityDays.h"
#include "commands/activity-dates/CreateDropProjectActivityCommand.h"
#include "commands/activity-dates/MoveProjectActivityCommand.h"
#include "commands/activity-dates/ProjectActivityToAbeCommand.h"
#include "commands/activity-dates/SplitProjectActivityCommand.h"
#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/WholeDaysOf.h"
#include "core/time/WorkingDayWalk.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Dropping a dragged project activity on the bar of another: the other activity (the target) is
// split at the drop day unless that is its first day, its parts are pushed aside by whole days to
// make room, and the dragged activity is dropped on the target's row. A pushed part that no longer
// fits its row becomes an Abe. Every step runs at once, so that the next sees its effect; the
// steps are planned in the first Do and replayed afterwards. Where the plan's days cannot hold
// a pushed or dropped activity's days, the whole drop refuses, changes nothing and keeps a text
// that says why.
template <class TimeT, class Aspect> class DropAndSplitProjectActivityCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    DropAndSplitProjectActivityCommand(ProjectActivity<TimeT>* target, ProjectActivity<TimeT>* dragged,
                                       const Day<TimeT>& dropDay, const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(target->GetPlanInstance())), row_(target->GetRow()), target_(target),
          dragged_(dragged), dropDay_(dropDay), range_(range), ignoreWeekends_(ignoreWeekends)
    {
    }

    int Do() override
    {
        this->Before();
        if (!planned_) {
            planned_ = 1;
            placed_ = Plan();
        }
        this->After();
        return placed_;
    }
    void Undo() override
    {
        this->Before();
        children_.UndoAll();
        this->After();
    }
    void Redo() override { static_cast<void>(Reapply()); }
    int Reapply() override
    {
        this->Before();
        const bool redone = placed_ && children_.RedoAll();
        this->After();
        return redone ? 1 : 0;
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return placed_; }

    ProjectActivity<TimeT>* GetTarget() const { return target_; }
    ProjectActivity<TimeT>* GetDragged() const { return dragged_; }
    const Day<TimeT>& GetDropDay() const { return dropDay_; }
    const Days& GetRange() const { return range_; }
    int GetIgnoreWeekends() const { return ignoreWeekends_; }
    const ChildCommands& GetChildren() const { return children_; }
    // Why the drop changed nothing, for the user; empty while it did not refuse.
    const std::string& Refusal() const { return refusal_; }

private:
    // Runs the steps one after the other. A step that cannot place every bar (the plan ends
    // first) takes back the steps before it: the drop then changes nothing and answers 0.
    int Plan()
    {
        if (Steps()) return 1;
        children_.UndoAll();
        children_.DeleteBackward();
        return 0;
    }

    bool Steps()
    {
        using namespace activity_days;
        const Days q = target_->GetDayRange();
        const Days n = range_;
        const Days gapBefore = WholeDaysOf(row_->FreeRangeAt(StartOf(q.From())));
        const Days gapAfter = WholeDaysOf(row_->FreeRangeAt(StartOf(q.To())));
        if (q.Encloses(n) || n.Encloses(q)) {
            ProjectActivity<TimeT>* second = nullptr;
            if (dropDay_ != q.From()) {
                auto split = std::make_unique<SplitProjectActivityCommand<TimeT>>(target_, dropDay_);
                split->Do();
                second = split->GetSecondPart();
                children_.Add(std::move(split));
            }
            const Days after = gapAfter.IsEmpty() ? n : gapAfter;
            const Day<TimeT> a = std::min(n.To(), after.To());
            if (second) {
                const Days before = gapBefore.IsEmpty() ? n : gapBefore;
                const Day<TimeT> b = std::max(n.From(), before.From());
                if (!Push(target_, CalendarDaysFromTo(dropDay_, b))) return false;
                if (!Push(second, CalendarDaysFromTo(dropDay_, a))) return false;
            } else if (!Push(target_, CalendarDaysFromTo(dropDay_, a))) {
                return false;
            }
        } else if (n.From() < q.From()) {
            if (!Push(target_, CalendarDaysFromTo(q.From(), n.To()))) return false;
        } else if (n.To() > q.To()) {
            if (!Push(target_, CalendarDaysFromTo(q.To(), n.From()))) return false;
        }
        CreateDropProjectActivityCommand<TimeT, Aspect> factory(dragged_, row_, dropDay_, n, ignoreWeekends_);
        if (Run(std::unique_ptr<Command>(factory.GetResult()))) return true;
        Refuse(dragged_, " cannot be dropped there: the plan has too few days left for all of its days.");
        return false;
    }

    void Refuse(const ProjectActivity<TimeT>* activity, const char* why)
    {
        const std::string title = activity->Title() ? activity->Title() : "";
        refusal_ = (title.empty() ? std::string("The activity") : "\"" + title + "\"") + why;
    }

    // Moves the activity by whole days, keeping its count of counting days; one that no longer
    // fits its row goes to the Abe band. False when the plan ends before all its days are laid.
    bool Push(ProjectActivity<TimeT>* activity, int days)
    {
        if (days == 0) return true;
        const int length = activity->GetDays();
        const WorkingDayWalk<Day<TimeT>> walk(row_->GetPlanDays(), ignoreWeekends_);
        const Days r = activity->GetDayRange();
        const std::optional<Days> moved = days < 0 ? walk.Backward(MoveDays(r.To(), days), length)
                                                   : walk.Forward(MoveDays(r.From(), days), length);
        const bool pushed =
            moved &&
            (FitsWithout(activity, *moved)
                 ? Run(std::make_unique<MoveProjectActivityCommand<TimeT, Aspect>>(activity, *moved,
                                                                                   ignoreWeekends_))
                 : Run(std::make_unique<ProjectActivityToAbeCommand<TimeT, Aspect>>(activity, row_, *moved)));
        if (!pushed)
            Refuse(activity, " cannot be pushed aside to make room: the plan has too few days left for all "
                             "of its days.");
        return pushed;
    }

    // Runs a step at once and keeps it; false when it refused.
    bool Run(std::unique_ptr<Command> step)
    {
        if (!step || !step->Do()) return false;
        children_.Add(std::move(step));
        return true;
    }

    // Whether the row takes the range once the activity's own bars are out of the way: the range
    // lies in the plan's period and no other item of the row meets it. The bars stay on the row
    // for the test, so that none has to be put back.
    bool FitsWithout(ProjectActivity<TimeT>* activity, const Days& range)
    {
        using namespace activity_days;
        const Range<TimeT> span = DaysSpan(range);
        const auto* plan = row_->GetSchema() ? row_->GetSchema()->GetPlan() : nullptr;
        if (!plan || span.From() < plan->GetPeriod().From() || plan->GetPeriod().To() < span.To()) return false;
        for (const auto& entry : *row_) {
            const auto* item = entry.second.get();
            if (!(item->GetPeriod().From() < span.To())) break;
            if (!(span.From() < item->GetPeriod().To())) continue;
            auto own = activity->PlanItemsRef().find(item->GetPeriod().From());
            if (own == activity->PlanItemsRef().end() || own->second != item) return false;
        }
        return true;
    }

    ChildCommands children_;
    RowT* row_; // not owned
    ProjectActivity<TimeT>* target_;
    ProjectActivity<TimeT>* dragged_;
    Day<TimeT> dropDay_;
    Days range_;
    int ignoreWeekends_;
    int planned_ = 0;
    int placed_ = 0;
    std::string refusal_;
};
