/*
 * Keeps the list of special dates and, for the open plan's period, a flag vector indexed by the
 * day's offset from the period start. Opening a plan sets the period, loads the dates if the list
 * is empty and rebuilds the flags; replacing the dates also updates the storage. IsSpecialDay
 * reads only the flags, so a change of dates or period shows there only after Rebuild.
 */
#include "core/time/SpecialDayManager.h"

#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/time/SpecialDateStorage.h"

namespace
{
// Built while the program starts, so that it is subscribed before any plan can be opened.
[[maybe_unused]] SpecialDayManager& startUpInstance = GetSpecialDayManager();
} // namespace

SpecialDayManager::SpecialDayManager()
{
    // Start and end are equal, so no day lies in the period until a plan is opened.
    Time today = Day<Time>(Time::Now()).AsTime();
    period_ = Range<Time>(today, today);
    AddEntry(new TypedOnEventEntry<SpecialDayManager, OpenPlanEvent>(this, &SpecialDayManager::OnOpenPlan));
}

SpecialDayManager::~SpecialDayManager() = default;

int SpecialDayManager::IsSpecialDay(const Day<Time>& day) const
{
    if (flags_.empty() || !period_.ContainsTime(day.AsTime())) return 0;
    int index = WholeDaysBetween(day.AsTime(), period_.From());
    if (index < 0 || static_cast<std::size_t>(index) >= flags_.size()) return 0;
    return flags_[static_cast<std::size_t>(index)];
}

const std::vector<Time>& SpecialDayManager::GetSpecialDates()
{
    // LoadAll appends, so loading into a filled list would double the dates.
    if (dates_.empty()) Load();
    return dates_;
}

void SpecialDayManager::SetSpecialDates(const std::vector<Time>& dates)
{
    // A copy first: the new list may be the current one itself.
    std::vector<Time> replacement = dates;
    if (storage_) {
        for (const Time& date : dates_)
            storage_->Delete(date);
        for (const Time& date : replacement)
            storage_->Insert(date);
    }
    dates_ = std::move(replacement);
    Rebuild();
}

void SpecialDayManager::OnOpenPlan(OpenPlanEvent*)
{
    Range<Time> period;
    if (!GetOpenPlanPeriod(period)) return;
    period_ = period;
    if (dates_.empty()) Load();
    Rebuild();
}

// The period and the storage pointer stay; IsSpecialDay answers 0 until Rebuild next fills the
// flags.
void SpecialDayManager::Cleanup()
{
    dates_.clear();
    dates_.shrink_to_fit();
    flags_.clear();
    flags_.shrink_to_fit();
}

void SpecialDayManager::Load()
{
    if (storage_) storage_->LoadAll(dates_);
}

void SpecialDayManager::Rebuild()
{
    flags_.clear();
    int days = period_.Length();
    if (days <= 0) return;
    flags_.assign(static_cast<std::size_t>(days), 0);
    for (const Time& date : dates_) {
        if (!period_.ContainsTime(date)) continue;
        int index = WholeDaysBetween(date, period_.From());
        // A period from midnight of the 1st to noon of the 11th has length 10, yet midnight of the
        // 11th lies in it with index 10, one past the last flag.
        if (index >= 0 && index < days) flags_[static_cast<std::size_t>(index)] = 1;
    }
}

SpecialDayManager& GetSpecialDayManager()
{
    static SpecialDayManager manager;
    return manager;
}
