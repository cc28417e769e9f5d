#pragma once

#include "core/events/Event.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// Vacancies of employees within the period were changed.
class VacanciesChangedEvent : public Event
{
public:
    explicit VacanciesChangedEvent(const Range<Time>& period) : period_(period) {}
    const Range<Time>& GetPeriod() const { return period_; }

private:
    Range<Time> period_;
};
