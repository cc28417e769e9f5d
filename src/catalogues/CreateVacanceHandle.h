#pragma once

#include "catalogues/VacanceHandle.h"

// A vacancy not stored yet: its commit inserts it once and hands it to the employee; one marked
// deleted before is dropped without a write.
class CreateVacanceHandle : public VacanceHandle
{
public:
    CreateVacanceHandle(Person& person, const Range<Time>& period) : VacanceHandle(person, period) {}

    int Commit() override;

private:
    int stored_ = 0;
};
