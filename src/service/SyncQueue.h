#pragma once

#include <deque>
#include <mutex>

// A first-in first-out queue of ids guarded by its own mutex.
class SyncQueue
{
public:
    SyncQueue() = default;
    SyncQueue(const SyncQueue&) = delete;
    SyncQueue& operator=(const SyncQueue&) = delete;

    void Push(int id);
    // The oldest id, removed; 0 when the queue is empty.
    int Pop();

private:
    std::mutex mutex_;
    std::deque<int> ids_;
};
