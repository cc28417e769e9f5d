/*
 * Routes a drag by its kind to one handler. CanDrop and Drop use the same lookup, and for an
 * unregistered kind a forced drop still yields no command.
 */
#include "dragdrop/DropHandlerMap.h"

#include "dragdrop/DropHandler.h"

// Defined here because destroying the map's unique_ptr entries needs the complete DropHandler,
// which the header only declares.
DropHandlerMap::DropHandlerMap() = default;

DropHandlerMap::~DropHandlerMap() = default;

void DropHandlerMap::Register(int kind, DropHandler* handler)
{
    handler->SetOwner(this);
    handlers_[kind].reset(handler);
}

DropAnswer DropHandlerMap::CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    DropHandler* handler = Find(kind);
    if (!handler) return DropAnswer{0, 1};
    return handler->CanDrop(payload, rowPoint, startPoint);
}

Command* DropHandlerMap::Drop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    DropHandler* handler = Find(kind);
    return handler ? handler->Drop(payload, rowPoint, startPoint) : nullptr;
}

void DropHandlerMap::DeleteAll()
{
    handlers_.clear();
}

DropHandler* DropHandlerMap::Find(int kind) const
{
    auto it = handlers_.find(kind);
    return it == handlers_.end() ? nullptr : it->second.get();
}
