#pragma once

#include <thread>

class ThreadPoolBase;

// One worker of a pool. The pool owns it and joins its thread before deleting it, so no worker
// outlives its pool.
class Thread
{
public:
    explicit Thread(ThreadPoolBase& pool) : pool_(pool) {}
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    // Handles the work the worker acquired.
    virtual void Serve() = 0;

    // Starts the thread with the worker loop.
    void Start();
    void Join();
    ThreadPoolBase& Pool() const { return pool_; }

private:
    ThreadPoolBase& pool_;
    std::thread thread_;
};

// The body of every worker thread: enter the pool, serve while it hands out work, leave.
void WorkerLoop(Thread* worker);
