#pragma once

#include "dragdrop/DropAnswer.h"
#include "platform/win/base/Geometry.h"

#include <map>
#include <memory>

class Command;
class DropHandler;

// A row's drop handlers by drag kind; owns them.
class DropHandlerMap
{
public:
    DropHandlerMap();
    DropHandlerMap(const DropHandlerMap&) = delete;
    DropHandlerMap& operator=(const DropHandlerMap&) = delete;
    ~DropHandlerMap();

    // Takes the handler, replacing (and deleting) one filed under the kind.
    void Register(int kind, DropHandler* handler);
    // A kind without a handler is refused, as decided: (0, 1).
    DropAnswer CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint);
    Command* Drop(int kind, void* payload, POINT rowPoint, POINT startPoint);
    void DeleteAll();

    DropHandler* Find(int kind) const;
    std::size_t Count() const { return handlers_.size(); }

private:
    std::map<int, std::unique_ptr<DropHandler>> handlers_;
};
