/*
 * Owns a project's activities and the constraints between them, and derives day totals and the
 * overall period from the activities. Each constraint is entered in three places, the project and
 * the lists of its two activities, so it must be added and removed through the methods here to
 * keep them in step. Removal lists belong to the project list and are only pointed to, which means
 * that list has to outlive its projects.
 */
#include "core/projects/Project.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"

#include <algorithm>
#include <set>

namespace
{
template <class TimeT> Range<TimeT> NewProjectPeriod()
{
    if constexpr (std::is_same_v<TimeT, Time>) {
        Time from;
        EndOfTime(from);
        Time to;
        to.SetEarliest();
        // Inverted, so that the first activity loaded replaces both ends.
        return Range<Time>(from, to);
    } else {
        return Range<TimeSpan>();
    }
}

// Removes each occurrence of the pointer without deleting what it points to.
template <class List, class T> void EraseAll(List& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
} // namespace

template <class TimeT>
Project<TimeT>::Project(Plan<TimeT>* plan, ListT* list, int id, const char* shortTitle, const char* title,
                        const char* site, int colour, int manDays, int plannedDays, int startWeek)
    : Dirty(list), period_(NewProjectPeriod<TimeT>()), id_(id), shortTitle_(shortTitle), title_(title),
      site_(site), colour_(colour), manDays_(manDays), extraPlannedDays_(plannedDays), startWeek_(startWeek),
      plan_(plan), list_(list), deletedProjectIds_(&list->GetDeletedProjectIds()),
      deletedActivityIds_(&list->GetDeletedProjectActivityIds()),
      deletedRelativeIds_(&list->GetDeletedRelativeConstraintIds()),
      deletedAbsoluteIds_(&list->GetDeletedAbsoluteConstraintIds()),
      deletedDecisionPointIds_(&list->GetDeletedDecisionPointIds())
{
}

// Id 0 marks a project that has not been stored; the destructor relies on it.
template <class TimeT>
Project<TimeT>::Project(Plan<TimeT>* plan, ListT* list) : Project(plan, list, 0, "", "", "", 0, 0, 0, 0)
{
}

template <class TimeT>
std::unique_ptr<Project<TimeT>> Project<TimeT>::ProjectEmpty(Plan<TimeT>* plan, ListT* list)
{
    return std::make_unique<Project>(plan, list);
}

template <class TimeT> Project<TimeT>::~Project()
{
    activities_.DeleteAll();
    constraints_.DeleteAll();
    // Only a stored project has a row to report, so id 0 is left out.
    if (id_ != 0) deletedProjectIds_->push_back(id_);
}

template <class TimeT> PlanInstance* Project<TimeT>::GetPlanInstance() const
{
    return PlanInstanceOf(plan_);
}

template <class TimeT> int Project<TimeT>::GetPlannedDays() const
{
    // The extra days come on top of the activities' own, so before NormalisePlannedDays has run a
    // loaded total counts the activities twice.
    int days = extraPlannedDays_;
    for (const ActivityT* activity : activities_)
        days += activity->GetRequirementDays();
    return days;
}

template <class TimeT> SimpleString Project<TimeT>::GetDisplayName() const
{
    if (shortTitle_.Chars()[0] == '\0') return title_;
    return Concatenate(Concatenate(shortTitle_, SimpleString(" ")), title_);
}

template <class TimeT> void Project<TimeT>::AddActivity(ActivityT* activity)
{
    activities_.Append(activity);
}

template <class TimeT>
std::unique_ptr<typename Project<TimeT>::ActivityT> Project<TimeT>::RemoveActivity(ActivityT* activity)
{
    // Constraints naming the activity are not touched here.
    return activities_.Remove(activity);
}

template <class TimeT> void Project<TimeT>::AddRelativeConstraint(ConstraintT* constraint)
{
    constraints_.Append(constraint);
    // Both ends are dereferenced, so the constraint must have its two activities set before it is
    // added.
    constraint->GetLhs()->OutgoingRef().push_back(constraint);
    constraint->GetRhs()->IncomingRef().push_back(constraint);
}

template <class TimeT>
std::unique_ptr<typename Project<TimeT>::ConstraintT>
Project<TimeT>::RemoveRelativeConstraint(ConstraintT* constraint)
{
    // The activities forget the constraint before ownership passes on; otherwise they would keep a
    // dangling pointer once the caller lets it go.
    EraseAll(constraint->GetLhs()->OutgoingRef(), constraint);
    EraseAll(constraint->GetRhs()->IncomingRef(), constraint);
    return constraints_.Remove(constraint);
}

template <class TimeT> bool Project<TimeT>::IsLastActivity(const ActivityT* activity) const
{
    // Without any constraint no activity counts as last, although none has an outgoing one.
    return !constraints_.IsEmpty() && activity->OutgoingRef().empty();
}

template <class TimeT> bool Project<TimeT>::CanLink(const ActivityT* from, const ActivityT* to) const
{
    std::set<const ActivityT*> visited;
    const ActivityT* current = from;
    // Walks back from the start of the new link along the first incoming constraint of each
    // activity; further incoming ones are not followed. With A to B and B to C stored, linking C
    // to A steps from C to B, meets A there and is refused, while A to C is allowed at once
    // because A has nothing incoming. A failed insert means the activity was seen before and ends
    // the loop.
    while (current && visited.insert(current).second) {
        if (current->IncomingRef().empty()) return true;
        const ConstraintT* first = current->IncomingRef().front();
        if ((first->GetLhs() == current && first->GetRhs() == to) ||
            (first->GetLhs() == to && first->GetRhs() == current))
            return false;
        current = first->GetRhs() == current ? first->GetLhs() : first->GetRhs();
    }
    // Back where the walk has been: the chain closes on itself without reaching the target.
    return true;
}

template <class TimeT> Range<Day<Time>> Project<TimeT>::DayRange() const requires std::is_same_v<TimeT, Time>
{
    Time open;
    EndOfTime(open);
    Time earliest;
    earliest.SetEarliest();
    // Starts inverted so that the first activity sets both ends. Without activities it is returned
    // that way, its start after its end, and callers have to expect that.
    Range<Day<Time>> days{Day<Time>(open), Day<Time>(earliest)};
    for (const ActivityT* activity : activities_) {
        Range<Day<Time>> own = activity->GetDayRange();
        days = Range<Day<Time>>(std::min(days.From(), own.From()), std::max(days.To(), own.To()));
    }
    return days;
}

template <class TimeT> void Project<TimeT>::NormalisePlannedDays() requires std::is_same_v<TimeT, Time>
{
    int stored = extraPlannedDays_;
    int fromActivities = 0;
    for (const ActivityT* activity : activities_)
        fromActivities += activity->GetRequirementDays();
    // Keeps only what exceeds the activities: 20 stored against 15 gives 5 extra, and 10 against
    // 15 gives 0. Run it once, after the activities are loaded; a second run would compare 5 with
    // 15 and lose the extra days.
    extraPlannedDays_ = stored > fromActivities ? stored - fromActivities : 0;
}

template <class TimeT>
void Project<TimeT>::HandOverActivity(
    std::unique_ptr<ActivityT> activity) requires std::is_same_v<TimeT, Time>
{
    // The project gives up ownership here, so the list holds the activity from now on.
    list_->GetHandedOverActivities().Append(activity.release());
}

// Members constrained to Time are left out of the TimeSpan instantiation, so they need no TimeSpan
// version.
template class Project<Time>;
template class Project<TimeSpan>;
