/*
 * Passes ids between threads under one mutex; Pop never waits for a Push.
 */
#include "service/SyncQueue.h"

void SyncQueue::Push(int id)
{
    std::lock_guard lock(mutex_);
    ids_.push_back(id);
}

int SyncQueue::Pop()
{
    std::lock_guard lock(mutex_);
    if (ids_.empty()) return 0;
    int id = ids_.front();
    ids_.pop_front();
    return id;
}
