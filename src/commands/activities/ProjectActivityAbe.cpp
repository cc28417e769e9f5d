/*
 * Lets an Abe stand in for the activity it wraps, with its own row, day range and day count.
 * TakeOver pulls the wrapped activity's constraints into the Abe's own lists and points them at
 * the Abe, and GiveBack reverses this. SplitAt divides the range and the day count between this
 * Abe and a new one.
 */
#include "commands/activities/ProjectActivityAbe.h"

#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"

namespace
{
// Appends in order and empties the source, so no constraint is listed on both sides.
template <class List> void MoveAll(List& from, List& to)
{
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}
} // namespace

// The wrapped activity must not be null, as its length is the starting day count. The row may be
// null, and GetSchema then answers null.
template <class TimeT>
ProjectActivityAbe<TimeT>::ProjectActivityAbe(Base* wrapped, RowT* row)
    : Decorator(wrapped), row_(row), workingDays_(wrapped->GetDays())
{
}

template <class TimeT> typename ProjectActivityAbe<TimeT>::SchemaT* ProjectActivityAbe<TimeT>::GetSchema()
{
    return row_ ? row_->GetSchema() : nullptr;
}

template <class TimeT>
const typename ProjectActivityAbe<TimeT>::SchemaT* ProjectActivityAbe<TimeT>::GetSchema() const
{
    return row_ ? row_->GetSchema() : nullptr;
}

template <class TimeT> void ProjectActivityAbe<TimeT>::TakeOver()
{
    Decorator::TakeOver();
    Base* wrapped = this->GetDecorated();
    MoveAll(wrapped->IncomingRef(), IncomingRef());
    MoveAll(wrapped->OutgoingRef(), OutgoingRef());
    // The lists hold the constraints, but each constraint also names its activities, so both sides
    // have to be changed.
    for (RelativeConstraint<TimeT>* constraint : IncomingRef())
        constraint->ReplaceActivity(wrapped, this);
    for (RelativeConstraint<TimeT>* constraint : OutgoingRef())
        constraint->ReplaceActivity(wrapped, this);
}

template <class TimeT> void ProjectActivityAbe<TimeT>::GiveBack()
{
    Base* wrapped = this->GetDecorated();
    for (RelativeConstraint<TimeT>* constraint : IncomingRef())
        constraint->ReplaceActivity(this, wrapped);
    for (RelativeConstraint<TimeT>* constraint : OutgoingRef())
        constraint->ReplaceActivity(this, wrapped);
    // The constraints already name the wrapped activity again; now its lists receive them.
    MoveAll(IncomingRef(), wrapped->IncomingRef());
    MoveAll(OutgoingRef(), wrapped->OutgoingRef());
    Decorator::GiveBack();
}

template <class TimeT> int ProjectActivityAbe<TimeT>::DaysBefore(const Day<TimeT>& day) const
{
    const Day<TimeT> start = this->From();
    // Compares the count with the whole range, so it holds only while workingDays_ and the range
    // still belong together: a count of 7 over 7 calendar days means every day counts, a count of
    // 5 over the same range means working days.
    const int allDays = workingDays_ == CalendarDaysFromTo(start, this->To()) ? 1 : 0;
    return CountWorkingDays(Range<Day<TimeT>>(start, day), allDays);
}

template <class TimeT>
typename ProjectActivityAbe<TimeT>::Split ProjectActivityAbe<TimeT>::SplitAt(const Day<TimeT>& day)
{
    const Day<TimeT> start = this->From();
    const Day<TimeT> end = this->To();
    // Must come before workingDays_ or the range changes, since DaysBefore reads both. With a
    // count of 10 and 4 days before the cut, this Abe keeps 4 and the new one gets 6.
    const int first = DaysBefore(day);
    const int rest = workingDays_ - first;
    workingDays_ = first;

    Split split;
    split.activity = Base::ProjectActivityWithRequirements(this->GetProject(), this->RequirementsRef());
    split.activity->TitleRef().Assign(this->TitleRef());
    split.activity->SiteRef().Assign(this->SiteRef());
    split.abe = std::make_unique<ProjectActivityAbe>(split.activity.get(), row_);
    split.abe->SetRange(Days(day, end));
    // Replaces the count the constructor took from the new activity.
    split.abe->WorkingDays() = rest;
    // Shortened last; the constraint lists are not touched, so they stay with this first part.
    SetRange(Days(start, day));
    return split;
}

template class ProjectActivityAbe<Time>;
template class ProjectActivityAbe<TimeSpan>;
