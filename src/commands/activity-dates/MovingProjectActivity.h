#pragma once

#include "commands/activity-dates/MoveProjectActivityCommandPolicy.h"
#include "commands/activity-dates/MovingProjectActivityBehaviouralDifferencies.h"
#include "commands/activity-dates/MovingProjectConstraint.h"
#include "commands/activity-dates/MovingProjectPivotInitializer.h"
#include "commands/activity-dates/PredecessorProjectActivityMoveCalculator.h"
#include "commands/activity-dates/ProjectActivityCommandPolicy.h"
#include "commands/activity-dates/SuccessorProjectActivityMoveCalculator.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/RefusedPlanItems.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "core/time/WorkingDayWalk.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Which links of the grabbed node a step goes on through; the nodes reached use both.
enum class MovingLinks { Both, Incoming, Outgoing };

// One activity of the dragged project with the dates planned for it at the current step.
template <class TimeT> class MovingProjectActivity
{
public:
    using Days = Range<Day<TimeT>>;
    using Walk = WorkingDayWalk<Day<TimeT>>;
    using Link = MovingProjectConstraint<TimeT>;
    using RowT = typename ProjectActivity<TimeT>::RowT;

    explicit MovingProjectActivity(ProjectActivity<TimeT>* activity)
        : range_(activity->GetDayRange()), activity_(activity), row_(activity->GetRow()),
          startingRange_(range_), previousRange_(range_)
    {
        MovingProjectActivityBehaviouralDifferencies<TimeT> setUp(this);
        activity->Accept(setUp);
    }
    MovingProjectActivity(const MovingProjectActivity&) = delete;
    MovingProjectActivity& operator=(const MovingProjectActivity&) = delete;

    void SetUp(int top, int bottom, int kind,
               std::unique_ptr<MovingProjectPivotInitializer<TimeT>> initializer)
    {
        top_ = top;
        bottom_ = bottom;
        kind_ = kind;
        pivotInitializer_ = std::move(initializer);
    }

    const Days& GetRange() const { return range_; }
    const Days& GetStartingRange() const { return startingRange_; }
    Days& PreviousRangeRef() { return previousRange_; }
    ProjectActivity<TimeT>* GetActivity() const { return activity_; }
    RowT* GetRow() const { return row_; }
    std::vector<Link*>& IncomingRef() { return incoming_; }
    std::vector<Link*>& OutgoingRef() { return outgoing_; }
    int GetTop() const { return top_; }
    int GetBottom() const { return bottom_; }
    // 1 when the dates must fit the row, 0 for an Abe.
    int GetKind() const { return kind_; }
    int& VisitedRef() { return visited_; }
    int& DaysBeforePivotRef() { return daysBeforePivot_; }
    int& DaysFromPivotRef() { return daysFromPivot_; }
    int Fits() const { return fits_; }
    // 0 when the last walk that laid the node out ran out of its plan days before all of its days.
    int IsComplete() const { return complete_; }
    int IgnoresWeekends() const { return ignoreWeekends_; }
    int NoFit() const { return noFit_; }
    // Handed to the gesture, which uses it once.
    std::unique_ptr<MovingProjectPivotInitializer<TimeT>> TakePivotInitializer()
    {
        return std::move(pivotInitializer_);
    }

    Days PlanPeriod() const { return row_ ? row_->GetPeriod() : Days(); }
    // The walk over the days of the node's plan, which bounds every layout of the node.
    Walk PlanWalk(int ignoreWeekends) const
    {
        return Walk(row_ ? row_->GetPlanDays() : PlanDaysOf(*activity_), ignoreWeekends);
    }
    bool IsDayFree(const Day<TimeT>& day) const
    {
        return row_ && row_->IsDayFree(activity_days::StartOf(day));
    }
    bool CanPlace(const Days& days) const
    {
        using activity_days::StartOf;
        return row_ && row_->CanPlace(
                           Range<decltype(StartOf(days.From()))>(StartOf(days.From()), StartOf(days.To())));
    }

    // The node's days laid around a new pivot day, as split by the pivot initializer; none when
    // the plan's days run out before all of them are laid.
    std::optional<Days> RangeAroundPivot(const Day<TimeT>& pivot, int ignoreWeekends) const
    {
        return PlanWalk(ignoreWeekends).Around(pivot, daysBeforePivot_, daysFromPivot_);
    }

    // The grabbed node takes its dates from the gesture.
    void Change(const Days& range, int ignoreWeekends)
    {
        previousRange_ = range_;
        range_ = range;
        ignoreWeekends_ = ignoreWeekends;
        complete_ = 1;
        Placed();
    }
    // A gesture whose walk found no room for the grabbed node's days leaves it where it was.
    void Refuse()
    {
        complete_ = 0;
        fits_ = 0;
    }

    // Goes on to the linked nodes; 1 when all of them fit.
    int Propagate(int ignoreWeekends, MovingLinks links = MovingLinks::Both)
    {
        int fits = 1;
        ForLinks(links, [&](Link* link) { fits = StepFrom(link, ignoreWeekends) && fits; });
        return fits;
    }

    // The move limits: how far the node's start may go left and its end right within its row's
    // period, and what the met constraints add.
    void MoveLimits(int& left, int& right, int follow)
    {
        left = std::min(left, CalendarDaysFromTo(FirstDay(), range_.From()));
        right = std::min(right, CalendarDaysFromTo(range_.To(), EndDay()));
        LinkLimits(left, right, follow);
    }

    // Takes the plan items off the row for the drag, so that the free-day tests do not see them.
    void Lift()
    {
        if (visited_) return;
        visited_ = 1;
        row_ = activity_->GetRow() ? activity_->GetRow() : row_;
        if (row_)
            for (const auto& entry : activity_->PlanItemsRef())
                if (row_->Take(entry.second)) {
                    entry.second->MarkHeld();
                    lifted_.push_back(entry.second);
                }
        ForLinks(MovingLinks::Both, [this](Link* link) { link->Other(this)->Lift(); });
    }
    void PutBack()
    {
        if (visited_) return;
        visited_ = 1;
        // Nothing enters the row while the items are off it; an item whose start was taken all the
        // same stays off the row rather than push the other out, owned by the node, which frees it.
        // It leaves the plan at once: the commands of the gesture are made after the put-back.
        for (auto* item : lifted_)
            static_cast<void>(refused_.PutBack(row_, item));
        refused_.Detach();
        lifted_.clear();
        ForLinks(MovingLinks::Both, [this](Link* link) { link->Other(this)->PutBack(); });
    }

    // The items whose put-back their row refused, owned by the node until it goes.
    const RefusedPlanItems<TimeT>& GetRefused() const { return refused_; }

    // The commands of the walk in walk order: the node's own from the policy, then a move for
    // every linked node; nodes whose dates did not change get none.
    template <class Aspect>
    void MakeCommands(ProjectActivityCommandPolicy<TimeT>& policy,
                      std::vector<std::pair<MovingProjectActivity*, std::unique_ptr<Command>>>& commands)
    {
        if (visited_) return;
        visited_ = 1;
        if (Command* command = policy.MakeCommand(activity_, range_, fits_, ignoreWeekends_))
            commands.emplace_back(this, command);
        MoveProjectActivityCommandPolicy<TimeT, Aspect> move;
        ForLinks(MovingLinks::Both,
                 [&](Link* link) { link->Other(this)->template MakeCommands<Aspect>(move, commands); });
    }

    // Whether this node's new plan items would land on days that the other's present items hold.
    bool LandsOn(const MovingProjectActivity& other) const { return fits_ && Overlaps(other); }
    bool Overlaps(const MovingProjectActivity& other) const
    {
        return kind_ && other.kind_ && row_ == other.row_ && range_.Overlaps(other.startingRange_);
    }
    // Whether the node's new days and the other's new days meet on one row.
    bool Meets(const MovingProjectActivity& other) const
    {
        return kind_ && other.kind_ && row_ == other.row_ && range_.Overlaps(other.range_);
    }
    // Another node of the drag takes the node's new days: it does not fit, though its row's
    // placement test, which sees neither, passed.
    void Crowd() { fits_ = 0; }
    // The node's new days are taken on its row, as a failed placement test finds them.
    void Collide()
    {
        noFit_ = 1;
        fits_ = complete_ && !kind_;
    }

private:
    // Each link is taken once per walk, so that cycles of constraints end.
    template <class F> void ForLinks(MovingLinks links, F f)
    {
        if (links != MovingLinks::Outgoing)
            for (Link* link : incoming_)
                if (!link->VisitedRef()) link->VisitedRef() = 1, f(link);
        if (links != MovingLinks::Incoming)
            for (Link* link : outgoing_)
                if (!link->VisitedRef()) link->VisitedRef() = 1, f(link);
    }

    void LinkLimits(int& left, int& right, int follow)
    {
        if (!follow) return;
        ForLinks(MovingLinks::Both, [&](Link* link) {
            link->Other(this)->MoveLimits(left, right, follow);
            link->AddSlack(this, left, right);
        });
    }

    int StepFrom(Link* link, int ignoreWeekends) { return link->Other(this)->Reached(link, ignoreWeekends); }

    // Re-planned from the neighbour's new dates the first time a step reaches the node.
    int Reached(Link* link, int ignoreWeekends)
    {
        if (visited_) return 1;
        visited_ = 1;
        ignoreWeekends_ = ignoreWeekends;
        complete_ = this == link->GetPredecessor()
                        ? PredecessorProjectActivityMoveCalculator<TimeT>(link).Calculate(range_)
                        : SuccessorProjectActivityMoveCalculator<TimeT>(link).Calculate(range_);
        Placed();
        const int linked = Propagate(ignoreWeekends);
        return fits_ && linked;
    }

    // The first working day of the node's period, or its end when it has none.
    Day<TimeT> FirstDay() const
    {
        const Walk walk(PlanPeriod(), ignoreWeekends_);
        return walk.First().value_or(PlanPeriod().To());
    }
    // The end of the period's last working day, or its start when it has none.
    Day<TimeT> EndDay() const
    {
        const Walk walk(PlanPeriod(), ignoreWeekends_);
        return walk.LastEnd().value_or(PlanPeriod().From());
    }

    // An activity that must fit its row fits when its row takes the range; any node only when
    // its walk laid out all of its days.
    void Placed()
    {
        noFit_ = CanPlace(range_) ? 0 : 1;
        fits_ = complete_ && (kind_ ? !noFit_ : 1);
    }

    Days range_;
    ProjectActivity<TimeT>* activity_;
    RowT* row_;
    // The activity's items off the row while the drag lasts.
    std::vector<PlanItem<Task, Resource, TimeT>*> lifted_;
    RefusedPlanItems<TimeT> refused_;
    std::vector<Link*> incoming_;
    std::vector<Link*> outgoing_;
    std::unique_ptr<MovingProjectPivotInitializer<TimeT>> pivotInitializer_;
    int top_ = 0;
    int bottom_ = 0;
    int kind_ = 0;
    int visited_ = 0;
    int daysBeforePivot_ = 0;
    int daysFromPivot_ = 0;
    Days startingRange_;
    Days previousRange_;
    int fits_ = 1;
    int complete_ = 1;
    int ignoreWeekends_ = 0;
    int noFit_ = 0;
};
