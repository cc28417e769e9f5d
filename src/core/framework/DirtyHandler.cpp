/*
 * Records a flag chain, then writes to its nodes through stored pointers, so the nodes must
 * outlive any Mark or Restore.
 */
#include "core/framework/DirtyHandler.h"

#include "core/framework/Dirty.h"

DirtyHandler::DirtyHandler(Dirty& start)
{
    std::size_t length = 0;
    for (const Dirty* node = &start; node; node = node->GetNext())
        ++length;
    records_.reserve(length);
    start.Visit(*this);
}

void DirtyHandler::Record(Dirty& node)
{
    records_.push_back({&node, node.IsDirty()});
}

void DirtyHandler::Mark()
{
    for (const Entry& record : records_)
        record.node->SetFlag(1);
    applied_ = 1;
}

void DirtyHandler::Restore()
{
    // Going backwards lets the earliest recorded flag win if a node was recorded twice.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        it->node->SetFlag(it->flag);
    applied_ = 0;
}
