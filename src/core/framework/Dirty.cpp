/*
 * Walks from a node towards its root; a cycle in the links would never end.
 */
#include "core/framework/Dirty.h"

#include "core/framework/DirtyHandler.h"

void Dirty::Visit(DirtyHandler& handler)
{
    for (Dirty* node = this; node; node = node->next_)
        handler.Record(*node);
}
