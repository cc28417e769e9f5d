#include "platform/broker/ConnectionGate.h"

ConnectionGate::Lock::Lock(ConnectionGate& gate) : lock_(gate.mutex_, std::defer_lock)
{
    if (!lock_.try_lock()) {
        ++gate.waiting_;
        lock_.lock();
        --gate.waiting_;
    }
    // A thread inside its own transaction never waits here, so the mutex is held only once when
    // the wait gives it up.
    if (!gate.Waits()) return;
    ++gate.waiting_;
    gate.released_.wait(lock_, [&gate] { return !gate.Waits(); });
    --gate.waiting_;
}

bool ConnectionGate::Waits() const
{
    return depth_ > 0 && owner_ != std::this_thread::get_id();
}

bool ConnectionGate::Enter()
{
    if (depth_++ > 0) return false;
    owner_ = std::this_thread::get_id();
    rollbackOnly_ = false;
    return true;
}

void ConnectionGate::Abandon()
{
    Released();
}

ConnectionGate::Ending ConnectionGate::Leave(bool commit)
{
    if (depth_ == 0) return Ending::NotOpen;
    if (!commit) rollbackOnly_ = true;
    if (depth_ > 1) {
        --depth_;
        return Ending::Inner;
    }
    return rollbackOnly_ ? Ending::Rollback : Ending::Commit;
}

void ConnectionGate::Released()
{
    depth_ = 0;
    rollbackOnly_ = false;
    owner_ = std::thread::id();
    released_.notify_all();
}
