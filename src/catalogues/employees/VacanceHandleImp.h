#pragma once

#include "core/time/Time.h"

class Person;
class Vacance;

// What one row of the vacancy register stands for, stored or new: the record the register shows
// and edits, and the write that carries the change out at OK.
class VacanceHandleImp
{
public:
    explicit VacanceHandleImp(Person& employee) : employee_(employee) {}
    virtual ~VacanceHandleImp() = default;
    VacanceHandleImp(const VacanceHandleImp&) = delete;
    VacanceHandleImp& operator=(const VacanceHandleImp&) = delete;

    virtual Vacance& GetVacance() = 0;
    // 1 when a row was written or removed; 0 when there was nothing to write or the write failed
    // (the user is told, and memory keeps what the table keeps).
    virtual int Commit() = 0;
    // The period the last change affected.
    virtual Time ChangedFrom() const = 0;
    virtual Time ChangedTo() const = 0;
    // The employee's own record once it is stored, else null.
    virtual Vacance* GetStored() = 0;

    int IsRemoved() const { return removed_; }
    void MarkRemoved() { removed_ = 1; }
    Person& GetEmployee() const { return employee_; }

protected:
    int IsRemovalCommitted() const { return committedRemoval_; }
    void SetRemovalCommitted() { committedRemoval_ = 1; }

private:
    Person& employee_;
    int removed_ = 0;
    int committedRemoval_ = 0;
};
