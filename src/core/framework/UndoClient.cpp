/*
 * Ties a history's registry entry to the lifetime of its plan.
 */
#include "core/framework/UndoClient.h"

#include "core/framework/UndoRegistry.h"

UndoClient::UndoClient()
{
    GetUndoRegistry().Register(*this);
}

UndoClient::~UndoClient()
{
    GetUndoRegistry().Unregister(*this);
}
