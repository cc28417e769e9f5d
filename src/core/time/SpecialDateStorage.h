#pragma once

#include "core/time/Time.h"

#include <vector>

// Where the special dates are kept (table SpecialDate). The database layer supplies it; errors
// are not reported, whatever was read is used.
class SpecialDateStorage
{
public:
    virtual ~SpecialDateStorage() = default;
    // Appends every stored date, in the order the rows come.
    virtual void LoadAll(std::vector<Time>& dates) = 0;
    virtual void Delete(const Time& date) = 0;
    virtual void Insert(const Time& date) = 0;
};
