/*
 * Ties a client's entry in the source's list to its lifetime.
 */
#include "views/planview/VagtStamperSourceClient.h"

#include "views/planview/VagtStamperSource.h"

VagtStamperSourceClient::VagtStamperSourceClient(VagtStamperSource* source) : source_(source)
{
    if (source_) source_->Add(this);
}

VagtStamperSourceClient::~VagtStamperSourceClient()
{
    // Null once the source is going.
    if (source_) source_->Remove(this);
}
