#pragma once

#include "core/time/Time.h"

#include <memory>

class Person;
class Vacance;
class VacanceHandleImp;

// One row of the vacancy register. A new vacancy becomes a stored one once its commit stored it,
// so a later commit edits it instead of inserting it again.
class VacanceHandle
{
public:
    explicit VacanceHandle(std::unique_ptr<VacanceHandleImp> imp);
    ~VacanceHandle();
    VacanceHandle(const VacanceHandle&) = delete;
    VacanceHandle& operator=(const VacanceHandle&) = delete;

    Vacance& GetVacance();
    int Commit();
    // The period the last commit affected: before and after the change together.
    Time ChangedFrom() const { return changedFrom_; }
    Time ChangedTo() const { return changedTo_; }
    int IsRemoved() const;
    void MarkRemoved();
    Person& GetEmployee() const;

private:
    std::unique_ptr<VacanceHandleImp> imp_;
    Time changedFrom_;
    Time changedTo_;
};
