#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

// One absence period of an employee; held in that employee's vacancies under its id.
class Vacance
{
public:
    Vacance(int id, const Range<Time>& period) : period_(period), id_(id) {}

    const Range<Time>& GetPeriod() const { return period_; }
    void SetPeriod(const Range<Time>& period) { period_ = period; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

private:
    Range<Time> period_;
    int id_;
};
