/*
 * Adds up flag widths in key order and detaches the customers when the row is destroyed.
 */
#include "core/projects/FlagSpaceProvider.h"

#include "core/projects/FlagSpaceCustomer.h"

FlagSpaceProvider::~FlagSpaceProvider()
{
    // A customer may outlive the row; without this its destructor would reach into a destroyed
    // map.
    for (auto& entry : customers_)
        entry.second->provider_ = nullptr;
    customers_.clear();
}

int FlagSpaceProvider::SumWidthsUpTo(const FlagSpaceCustomer* customer) const
{
    int sum = 0;
    for (const auto& entry : customers_) {
        sum += entry.second->GetWidth();
        // Tested after adding, so the customer's own width counts: widths 10, 20 and 5 give 30 for
        // the second.
        if (entry.second == customer) break;
    }
    return sum;
}
