#pragma once

#include "core/Range.h"
#include "core/Time.h"

class Person;

// One vacancy of an employee as the vacancy register holds it: stored or new, possibly edited or
// marked deleted. Commit writes what changed.
class VacanceHandle
{
public:
    VacanceHandle(Person& person, const Range<Time>& period) : person_(person), period_(period) {}
    virtual ~VacanceHandle() = default;
    VacanceHandle(const VacanceHandle&) = delete;
    VacanceHandle& operator=(const VacanceHandle&) = delete;

    // 1 when a row was written or deleted, 0 when there was nothing to write or the write failed
    // (the user is told, and memory keeps what the table keeps).
    virtual int Commit() = 0;
    // The period the last commit covered; before any, the period held.
    virtual Time GetFrom() const { return period_.From(); }
    virtual Time GetTo() const { return period_.To(); }

    const Range<Time>& GetPeriod() const { return period_; }
    void SetPeriod(const Range<Time>& period) { period_ = period; }
    void MarkDeleted() { deleted_ = 1; }
    int IsDeleted() const { return deleted_; }
    Person& GetPerson() const { return person_; }

private:
    Person& person_;
    Range<Time> period_;
    int deleted_ = 0;
};
