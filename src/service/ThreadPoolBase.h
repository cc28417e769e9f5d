#pragma once

#include "service/WakeHandle.h"

#include <condition_variable>
#include <mutex>

class Thread;

// The synchronisation of a worker pool: a stop state (a new pool reads as stopped until a worker
// enters) and the accept turn, held by the one worker that waits for the next piece of work.
class ThreadPoolBase
{
public:
    ThreadPoolBase() = default;
    ThreadPoolBase(const ThreadPoolBase&) = delete;
    ThreadPoolBase& operator=(const ThreadPoolBase&) = delete;
    virtual ~ThreadPoolBase() = default;

    // Makes the pool read as running: 1, or 0 once the pool was stopped for good.
    virtual int ClearStop();
    virtual int Enter(Thread* worker) = 0;
    virtual int Acquire(Thread* worker) = 0;
    virtual void Leave(Thread* worker) = 0;

    // Waits for the stop or the accept turn. Stop: 0. Turn: Acquire, then gives the turn back
    // and answers what Acquire answered.
    int Next(Thread* worker);

    // Stops the pool for good and wakes every waiting worker.
    void SetStop();
    int IsStopped() const;
    // Readable once the pool was stopped for good.
    int StopHandle() const { return stopHandle_.Handle(); }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopped_ = true;
    bool stoppedForGood_ = false;
    bool turnTaken_ = false;
    WakeHandle stopHandle_;
};
