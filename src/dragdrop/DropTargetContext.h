#pragma once

// The drop target that asks for a drop strategy; the strategy reaches its target through it.
class DropTargetContext
{
public:
    DropTargetContext() = default;
    DropTargetContext(const DropTargetContext&) = delete;
    DropTargetContext& operator=(const DropTargetContext&) = delete;
    virtual ~DropTargetContext() = default;
};
