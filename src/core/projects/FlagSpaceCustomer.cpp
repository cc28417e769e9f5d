/*
 * Enters a flag in its provider's row under a key and takes it out again on destruction. Neither
 * side owns the other, and whichever is destroyed first removes the link. A customer left without
 * a provider answers with 0 or an empty rectangle.
 */
#include "core/projects/FlagSpaceCustomer.h"

#include "core/projects/FlagSpaceProvider.h"

FlagSpaceCustomer::FlagSpaceCustomer(FlagSpaceProvider* provider, int key) : provider_(provider), key_(key)
{
    if (!provider_) return;
    // For a new key the map creates a null entry here, which the test below allows for.
    FlagSpaceCustomer*& slot = provider_->customers_[key_];
    // The one it replaces is out of the row and must not reach the provider again.
    if (slot && slot != this) slot->provider_ = nullptr;
    slot = this;
}

FlagSpaceCustomer::~FlagSpaceCustomer()
{
    if (!provider_) return;
    // The key may have passed to another customer, so the entry is erased only while it still
    // points to this one.
    auto it = provider_->customers_.find(key_);
    if (it != provider_->customers_.end() && it->second == this) provider_->customers_.erase(it);
}

int FlagSpaceCustomer::GetOffset() const
{
    return provider_ ? provider_->SumWidthsUpTo(this) : 0;
}

RECT& FlagSpaceCustomer::GetProviderRect(RECT& area) const
{
    if (provider_) return provider_->GetFlagArea(area);
    area = RECT{0, 0, 0, 0};
    return area;
}
