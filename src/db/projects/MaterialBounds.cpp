/*
 * Checks the offset, then the lead time, against the same symmetric day range; only the first
 * fault is returned.
 */
#include "db/projects/MaterialBounds.h"

#include "db/framework/StoredValues.h"

std::string MaterialNumbersFault(int offset, int leadTime)
{
    std::string fault = NumberFault("offset in days", offset, -LargestDayCount, LargestDayCount);
    if (fault.empty()) fault = NumberFault("lead time in days", leadTime, -LargestDayCount, LargestDayCount);
    return fault;
}
