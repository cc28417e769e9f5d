/*
 * Holds three progress records for one activity: entered, reported and expected. A valid entered
 * record takes precedence over the reported one in the queries, while the expected one is computed
 * on request from the activity's days. Reported values come from a shared work sheet source and
 * are refreshed when ReportedProgress is called, which the event manager does on a report change.
 * Edits to the entered record take effect through Commit.
 */
#include "core/projects/ProgressImp.h"

#include "core/events/EventBus.h"
#include "core/events/ProgressChangedEvent.h"
#include "core/projects/ActivityDisplayName.h"
#include "core/projects/ProgressEventManager.h"
#include "core/projects/ProgressFactory.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/Day.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{

ProgressImp::WorkSheetSource& Source()
{
    static ProgressImp::WorkSheetSource source;
    return source;
}

Time DateOf(const Time& t)
{
    Time day;
    return day.SetToDateOf(t);
}

Time NotEntered()
{
    Time t;
    return t.SetEarliest();
}

} // namespace

ProgressImp::ProgressImp(ProjectActivity<Time>& activity, const Time& from, const Time& to, int percent,
                         const Time& date)
    : activity_(&activity)
{
    GetProgressEventManager().Register(activity_, this);
    // Returning here leaves the entered record invalid, so the queries fall back to the reported
    // one.
    if (from == NotEntered()) return;
    entered_.from = DateOf(from);
    entered_.to = DateOf(to);
    entered_.percent = percent;
    entered_.date = date;
    entered_.valid = 1;
}

ProgressImp::~ProgressImp()
{
    // At exit the manager may be destroyed before the last activities; its map must not be touched
    // then.
    if (IsProgressEventManagerAlive()) GetProgressEventManager().Unregister(activity_, this);
}

bool ProgressImp::HasProgress()
{
    return (entered_.valid || reported_.valid) && activity_->HasPlanItems();
}

Time ProgressImp::From()
{
    return Shown().from;
}

Time ProgressImp::To()
{
    if (entered_.valid) return entered_.to;
    // The reported end is the day after the last sheet; while it has no positive day number, the
    // reported date stands in.
    return reported_.to.DayNumber() > 0 ? reported_.to : reported_.date;
}

int ProgressImp::Percent()
{
    return Shown().percent;
}

Time ProgressImp::Date()
{
    return Shown().date;
}

const char* ProgressImp::Text()
{
    static std::string text;
    text = ActivityDisplayName(*activity_).Chars();
    return text.c_str();
}

const ProgressRecord& ProgressImp::ExpectedProgress(const Time& date)
{
    const Range<Day<Time>> days = activity_->GetDayRange();
    const Time first = days.From().AsTime();
    const Time end = days.To().AsTime();
    expected_.from = first;
    expected_.to = end;
    // The given day counts as fully elapsed. For an activity from 1 March to an end of 11 March, 4
    // March gives a limit of 5 March, so 4 of 10 days and 40 percent. Capping at the end keeps the
    // result at 100 or less.
    Time dayAfter = DateOf(date);
    dayAfter.AddDays(1);
    const Time limit = std::min(end, dayAfter);
    const int elapsed = DaysBetween(limit, first);
    const int length = DaysBetween(end, first);
    // An activity whose first and end day coincide has no length to measure against: 0.
    expected_.percent = elapsed < 0 || length <= 0 ? 0 : elapsed * 100 / length;
    expected_.date = date;
    return expected_;
}

const ProgressRecord& ProgressImp::ReportedProgress()
{
    // Without a source the record is returned as it last stood.
    if (Source()) ApplyWorkSheets(Source()(*activity_));
    return reported_;
}

void ProgressImp::ApplyWorkSheets(const std::vector<Range<Time>>& sheets)
{
    if (sheets.empty()) return;
    Time from;
    // Both ends start at the opposite extreme, so the first sheet replaces them.
    EndOfTime(from);
    Time to = NotEntered();
    for (const Range<Time>& sheet : sheets) {
        from = std::min(from, DateOf(sheet.From()));
        to = std::max(to, DateOf(sheet.To()));
    }
    reported_.valid = 1;
    reported_.from = from;
    // Taken before the day is added: the date is the last sheet's own day, while the end is
    // exclusive.
    reported_.date = to;
    to.AddDays(1);
    reported_.to = to;
    // Each sheet counts as one day whatever its length: 3 sheets against 12 required days give 25
    // percent, and 15 sheets give 125, as nothing caps it.
    const int divisor = activity_->GetRequirementDays();
    // Without person-days to measure against there is no share to show: 0, so that an activity
    // without plan items of its own (wrapped by a decorator) stays movable.
    reported_.percent = divisor > 0 ? static_cast<int>(sheets.size()) * 100 / divisor : 0;
}

void ProgressImp::Commit()
{
    // A period starting and ending on the same day is accepted. The event goes out even when the
    // record turns invalid, so that displays can drop it.
    entered_.valid = entered_.from.IsSet() && entered_.to.IsSet() && !(entered_.to < entered_.from) ? 1 : 0;
    PublishEvent(new ProgressChangedEvent(activity_));
}

void ProgressImp::SetWorkSheetSource(WorkSheetSource source)
{
    Source() = std::move(source);
}

void ProgressImp::Install()
{
    // Activities built before this call keep what they were given.
    SetProgressImpFactory([](ProjectActivity<Time>& activity, const Time& from, const Time& to, int percent,
                             const Time& date) -> std::unique_ptr<IProgress> {
        return std::make_unique<ProgressImp>(activity, from, to, percent, date);
    });
}
