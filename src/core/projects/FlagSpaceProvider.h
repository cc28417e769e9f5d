#pragma once

#include "platform/win/base/Geometry.h"

#include <map>

class FlagSpaceCustomer;

// The row of flags on a bar: customers sit side by side in key order, absent ones taking no
// space.
class FlagSpaceProvider
{
public:
    FlagSpaceProvider() = default;
    FlagSpaceProvider(const FlagSpaceProvider&) = delete;
    FlagSpaceProvider& operator=(const FlagSpaceProvider&) = delete;
    // Leaves every customer without a provider.
    virtual ~FlagSpaceProvider();

    virtual RECT& GetFlagArea(RECT& area) = 0;

    // The widths of the customers up to and including this one, in key order; of all of them
    // when it is not in the row.
    int SumWidthsUpTo(const FlagSpaceCustomer* customer) const;

private:
    friend class FlagSpaceCustomer;
    std::map<int, FlagSpaceCustomer*> customers_;
};
