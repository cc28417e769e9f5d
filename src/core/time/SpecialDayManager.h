#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <vector>

class OpenPlanEvent;
class SpecialDateStorage;

// The special days (holidays on working weekdays) of the whole database, and one flag per day
// of the open plan's period so that the working-day test answers by one lookup.
class SpecialDayManager : public EventSubscriber, public CleanupClient, public Singelton<SpecialDayManager>
{
public:
    // The program uses the one instance of GetSpecialDayManager.
    SpecialDayManager();
    ~SpecialDayManager() override;

    // 1 when the day lies in the covered period and is a special day, else 0.
    int IsSpecialDay(const Day<Time>& day) const;
    // Loaded from storage first while the list is empty.
    const std::vector<Time>& GetSpecialDates();
    // Stores the new list in place of the current one and rebuilds the flags.
    void SetSpecialDates(const std::vector<Time>& dates);
    void OnOpenPlan(OpenPlanEvent* event);
    void Cleanup() override;

    // The storage of the dates; not owned, installed by the database layer.
    void SetStorage(SpecialDateStorage* storage) { storage_ = storage; }
    const Range<Time>& GetPeriod() const { return period_; }

private:
    void Load();
    void Rebuild();

    std::vector<int> flags_;
    std::vector<Time> dates_;
    Range<Time> period_;
    SpecialDateStorage* storage_ = nullptr;
};

SpecialDayManager& GetSpecialDayManager();
