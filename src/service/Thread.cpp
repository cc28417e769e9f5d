/*
 * Runs the pool's loop on a worker's own thread; a repeated Join does nothing.
 */
#include "service/Thread.h"

#include "service/ThreadPoolBase.h"

Thread::~Thread()
{
    Join();
}

void Thread::Start()
{
    thread_ = std::thread(WorkerLoop, this);
}

void Thread::Join()
{
    if (thread_.joinable()) thread_.join();
}

void WorkerLoop(Thread* worker)
{
    ThreadPoolBase& pool = worker->Pool();
    // A refused worker skips Leave as well.
    if (!pool.Enter(worker)) return;
    while (pool.Next(worker))
        worker->Serve();
    pool.Leave(worker);
}
