#pragma once

#include "platform/win/base/Geometry.h"

class FlagSpaceProvider;

// One flag in a provider's row, at the place its key gives (smaller keys first).
class FlagSpaceCustomer
{
public:
    // Takes the key's place in the row; a customer that held the key before leaves the row.
    FlagSpaceCustomer(FlagSpaceProvider* provider, int key);
    FlagSpaceCustomer(const FlagSpaceCustomer&) = delete;
    FlagSpaceCustomer& operator=(const FlagSpaceCustomer&) = delete;
    virtual ~FlagSpaceCustomer();

    virtual int GetWidth() = 0;

    // The widths of the flags up to and including this one; 0 without a provider.
    int GetOffset() const;
    // The provider's flag area; an empty rectangle without a provider.
    RECT& GetProviderRect(RECT& area) const;
    FlagSpaceProvider* GetProvider() const { return provider_; }
    int GetKey() const { return key_; }

private:
    friend class FlagSpaceProvider;
    FlagSpaceProvider* provider_;
    int key_;
};
