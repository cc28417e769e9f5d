#pragma once

#include "core/projects/ProjectActivityDecorator.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

// An activity kept on dates its row cannot hold: it stands in the project in place of the
// activity, shows on a row with its own day range and length, holds no plan items and carries
// the activity's relative constraints while it stands in.
template <class TimeT>
class ProjectActivityAbe : public ProjectActivityDecorator<TimeT>, public Range<Day<TimeT>>
{
public:
    using Decorator = ProjectActivityDecorator<TimeT>;
    using Base = ProjectActivity<TimeT>;
    using typename Decorator::ConstraintList;
    using typename Decorator::Days;
    using typename Decorator::RowT;
    using typename Decorator::SchemaT;

    // What a split leaves: the new activity and the Abe that wraps it, neither in the project yet.
    struct Split {
        std::unique_ptr<Base> activity;
        std::unique_ptr<ProjectActivityAbe> abe;
    };

    ProjectActivityAbe(Base* wrapped, RowT* row);

    void SetRange(const Days& range) { static_cast<Days&>(*this) = range; }
    void SetRow(RowT* row) { row_ = row; }
    int& WorkingDays() { return workingDays_; }
    // How many of its days lie before the day: calendar days when it was laid out over every day
    // (its count equals its calendar length), else working days.
    int DaysBefore(const Day<TimeT>& day) const;
    // Cuts the Abe at the day; the second part is a new activity with copies of the requirements.
    Split SplitAt(const Day<TimeT>& day);

    int GetDays() const override { return workingDays_; }
    int GetRequirementDays() const override
    {
        return static_cast<int>(this->RequirementsRef().size()) * workingDays_;
    }
    Days GetDayRange() const override { return *this; }
    Days GetPeriod() const override { return *this; }
    Days& PeriodRef() override { return *this; }
    RowT* GetRow() override { return row_; }
    const RowT* GetRow() const override { return row_; }
    SchemaT* GetSchema() override;
    const SchemaT* GetSchema() const override;
    ConstraintList& IncomingRef() override { return this->Own().Base::IncomingRef(); }
    const ConstraintList& IncomingRef() const override { return this->Own().Base::IncomingRef(); }
    ConstraintList& OutgoingRef() override { return this->Own().Base::OutgoingRef(); }
    const ConstraintList& OutgoingRef() const override { return this->Own().Base::OutgoingRef(); }
    int Accept(ProjectActivityVisitor<TimeT>& visitor) override { return visitor.VisitAbe(*this); }

    // Also takes over the wrapped activity's constraints.
    void TakeOver() override;
    // Also hands the constraints back, in their order.
    void GiveBack() override;

private:
    RowT* row_;
    int workingDays_;
};

extern template class ProjectActivityAbe<Time>;
extern template class ProjectActivityAbe<TimeSpan>;
