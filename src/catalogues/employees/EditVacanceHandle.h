#pragma once

#include "catalogues/employees/VacanceHandleImp.h"
#include "core/catalogues/Vacance.h"
#include "core/time/Range.h"

// A stored vacancy: the register edits a working copy; at OK a changed copy updates the row and
// the employee's record, a removed vacancy is deleted once.
class EditVacanceHandle : public VacanceHandleImp
{
public:
    EditVacanceHandle(Person& employee, Vacance& vacancy);

    Vacance& GetVacance() override { return copy_; }
    int Commit() override;
    Time ChangedFrom() const override;
    Time ChangedTo() const override;
    Vacance* GetStored() override { return IsRemovalCommitted() ? nullptr : vacancy_; }

private:
    Vacance* vacancy_; // the employee's; deleted with the committed removal
    Vacance copy_;
    Range<Time> saved_;
};
