#pragma once

#include "dragdrop/DropAnswer.h"
#include "dragdrop/DropContext.h"
#include "platform/win/base/Geometry.h"

class Command;
class DropHandlerMap;
class Graphic;
class PlanItemRep;

// What one drag kind may do on a row: the answer at a row-relative point, and the command of the
// drop there (the caller owns it), or null.
class DropHandler
{
public:
    explicit DropHandler(PlanItemRep* rep) { context_.rep = rep; }
    DropHandler(const DropHandler&) = delete;
    DropHandler& operator=(const DropHandler&) = delete;
    virtual ~DropHandler() = default;

    virtual DropAnswer CanDrop(void* payload, POINT rowPoint, POINT startPoint) = 0;
    // The start point is not used: the context keeps the one of the last CanDrop.
    virtual Command* Drop(void* payload, POINT rowPoint, POINT startPoint) = 0;

    void SetOwner(DropHandlerMap* owner) { owner_ = owner; }
    DropHandlerMap* GetOwner() const { return owner_; }
    PlanItemRep* GetRep() const { return context_.rep; }
    const DropContext& GetContext() const { return context_; }

protected:
    DropContext& Context() { return context_; }
    // Refills the context from the row-relative point and answers the graphic under it in the
    // row's picture, or null.
    Graphic* GraphicAt(POINT rowPoint);

private:
    DropHandlerMap* owner_ = nullptr; // the map that owns this handler
    DropContext context_;
};
