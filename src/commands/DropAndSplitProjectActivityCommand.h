#pragma once

#include "commands/ActivityDays.h"
#include "commands/ChildCommands.h"
#include "commands/CreateDropProjectActivityCommand.h"
#include "commands/MoveProjectActivityCommand.h"
#include "commands/MovingProjectDays.h"
#include "commands/ProjectActivityToAbeCommand.h"
#include "commands/SplitProjectActivityCommand.h"
#include "core/Command.h"
#include "core/Day.h"
#include "core/ModelForward.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/ProjectActivity.h"
#include "core/Range.h"
#include "core/WholeDaysOf.h"

#include <algorithm>
#include <memory>
#include <vector>

// Dropping a dragged project activity on the bar of another: the other activity (the target) is
// split at the drop day unless that is its first day, its parts are pushed aside by whole days to
// make room, and the dragged activity is dropped on the target's row. A pushed part that no longer
// fits its row becomes an Abe. Every step runs at once, so that the next sees its effect; the
// steps are planned in the first Do and replayed afterwards.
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
        if (!planned_) Plan();
        this->After();
        return 1;
    }
    void Undo() override
    {
        this->Before();
        children_.UndoAll();
        this->After();
    }
    void Redo() override
    {
        this->Before();
        children_.RedoAll();
        this->After();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivity<TimeT>* GetTarget() const { return target_; }
    ProjectActivity<TimeT>* GetDragged() const { return dragged_; }
    const Day<TimeT>& GetDropDay() const { return dropDay_; }
    const Days& GetRange() const { return range_; }
    int GetIgnoreWeekends() const { return ignoreWeekends_; }
    const ChildCommands& GetChildren() const { return children_; }

private:
    void Plan()
    {
        using namespace activity_days;
        planned_ = 1;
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
                Push(target_, moving_days::DaysBetween(b, dropDay_));
                Push(second, moving_days::DaysBetween(a, dropDay_));
            } else {
                Push(target_, moving_days::DaysBetween(a, dropDay_));
            }
        } else if (n.From() < q.From()) {
            Push(target_, moving_days::DaysBetween(n.To(), q.From()));
        } else if (n.To() > q.To()) {
            Push(target_, moving_days::DaysBetween(n.From(), q.To()));
        }
        CreateDropProjectActivityCommand<TimeT, Aspect> factory(dragged_, row_, dropDay_, n, ignoreWeekends_);
        if (Command* drop = factory.GetResult()) {
            drop->Do();
            children_.Add(std::unique_ptr<Command>(drop));
        }
    }

    // Moves the activity by whole days, keeping its count of counting days; one that no longer
    // fits its row goes to the Abe band.
    void Push(ProjectActivity<TimeT>* activity, int days)
    {
        using namespace activity_days;
        if (days == 0) return;
        const int length = activity->GetDays();
        Days r = activity->GetDayRange();
        if (days < 0) {
            r.ToRef() = MoveDays(r.To(), days);
            moving_days::SnapTo(r.ToRef(), -1, ignoreWeekends_);
            r.FromRef() = r.To();
            for (int i = 0; i < length; ++i) {
                r.FromRef() = MoveDays(r.From(), -1);
                moving_days::SnapFrom(r.FromRef(), -1, ignoreWeekends_);
            }
        } else {
            r.FromRef() = MoveDays(r.From(), days);
            moving_days::SnapFrom(r.FromRef(), 1, ignoreWeekends_);
            r.ToRef() = r.From();
            for (int i = 0; i < length; ++i) {
                r.ToRef() = MoveDays(r.To(), 1);
                moving_days::SnapTo(r.ToRef(), 1, ignoreWeekends_);
            }
        }
        std::unique_ptr<Command> push;
        if (FitsWithout(activity, r))
            push = std::make_unique<MoveProjectActivityCommand<TimeT, Aspect>>(activity, r, ignoreWeekends_);
        else
            push = std::make_unique<ProjectActivityToAbeCommand<TimeT, Aspect>>(activity, row_, r);
        push->Do();
        children_.Add(std::move(push));
    }

    // Whether the row takes the range once the activity's own bars are out of the way.
    bool FitsWithout(ProjectActivity<TimeT>* activity, const Days& range)
    {
        using namespace activity_days;
        std::vector<PlanItem<Task, Resource, TimeT>*> taken;
        for (const auto& entry : activity->PlanItemsRef()) {
            auto* item = entry.second;
            const TimeT start = item->GetPeriod().From();
            if (row_->Find(start) != item) continue;
            static_cast<void>(row_->Remove(start).release());
            taken.push_back(item);
        }
        const bool fits = row_->CanPlace(DaysSpan(range));
        for (auto* item : taken)
            static_cast<void>(row_->Insert(item->GetPeriod().From(), item).release());
        return fits;
    }

    ChildCommands children_;
    RowT* row_; // not owned
    ProjectActivity<TimeT>* target_;
    ProjectActivity<TimeT>* dragged_;
    Day<TimeT> dropDay_;
    Days range_;
    int ignoreWeekends_;
    int planned_ = 0;
};
