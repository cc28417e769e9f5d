/*
 * Starts with the days inverted, latest first and earliest last, so any real day compared with
 * them narrows both.
 */
#include "printing/ResourceAssignmentPrintout.h"

ResourceAssignmentPrintout::ResourceAssignmentPrintout(const Resource* employee) : employee(employee)
{
    EndOfTime(firstDay);
    lastDay.SetEarliest();
}
