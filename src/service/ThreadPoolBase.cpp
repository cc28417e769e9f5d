/*
 * Lets one worker at a time acquire work while the others wait, and ends those waits on a stop.
 */
#include "service/ThreadPoolBase.h"

int ThreadPoolBase::ClearStop()
{
    std::lock_guard lock(mutex_);
    // A worker that enters only after the stop must not make the pool run again.
    if (stoppedForGood_) return 0;
    stopped_ = false;
    return 1;
}

int ThreadPoolBase::Next(Thread* worker)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || !turnTaken_; });
    if (stopped_) return 0;
    turnTaken_ = true;
    lock.unlock();

    // Gives the turn back after Acquire has returned or thrown. Acquire runs without the mutex, so
    // SetStop can get through meanwhile.
    struct GiveBack {
        ThreadPoolBase& pool;
        ~GiveBack()
        {
            {
                std::lock_guard lock(pool.mutex_);
                pool.turnTaken_ = false;
            }
            pool.changed_.notify_one();
        }
    } giveBack{*this};
    return Acquire(worker);
}

void ThreadPoolBase::SetStop()
{
    {
        // The flags change before the wake-ups, so woken workers already see the stop.
        std::lock_guard lock(mutex_);
        stopped_ = true;
        stoppedForGood_ = true;
    }
    stopHandle_.Set();
    changed_.notify_all();
}

int ThreadPoolBase::IsStopped() const
{
    std::lock_guard lock(mutex_);
    return stopped_;
}
