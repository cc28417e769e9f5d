#pragma once

#include "catalogues/employees/VacanceHandleImp.h"

#include <memory>

// A vacancy added in the register: its commit inserts it and hands it to the employee; one
// removed before is dropped without a write.
class CreateVacanceHandle : public VacanceHandleImp
{
public:
    // The handle owns the record until it is stored.
    CreateVacanceHandle(Person& employee, std::unique_ptr<Vacance> vacancy);
    ~CreateVacanceHandle() override;

    Vacance& GetVacance() override { return *vacancy_; }
    int Commit() override;
    Time ChangedFrom() const override;
    Time ChangedTo() const override;
    Vacance* GetStored() override { return stored_ ? vacancy_ : nullptr; }

private:
    Vacance* vacancy_;
    std::unique_ptr<Vacance> owned_; // empty once the employee holds the record
    int stored_ = 0;
};
