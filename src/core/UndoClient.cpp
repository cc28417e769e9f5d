/*
 * Ties registration in the undo registry to the object's lifetime.
 */
#include "core/UndoClient.h"

#include "core/UndoRegistry.h"

UndoClient::UndoClient()
{
    GetUndoRegistry().Register(*this);
}

UndoClient::~UndoClient()
{
    GetUndoRegistry().Unregister(*this);
}
