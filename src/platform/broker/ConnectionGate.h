#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Who may use a connection: one statement at a time, and while a transaction is open only the
// thread that opened it. Another thread's statement waits until the outermost Commit or Rollback,
// so nothing it writes ever becomes part of someone else's transaction. Knows no data source
// interface, so every kind of connection keeps its statements under the same rule.
class ConnectionGate
{
public:
    // Held while one statement or one transaction step runs; waits for another thread's
    // transaction to end first.
    class Lock
    {
    public:
        explicit Lock(ConnectionGate& gate);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };

    enum class Ending { NotOpen, Inner, Commit, Rollback };

    ConnectionGate() = default;
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // Under a Lock. True when this opens the outermost transaction; the caller then starts it.
    bool Enter();
    // Under a Lock, after the outermost start failed: no transaction is open.
    void Abandon();
    // Under a Lock. Counts one end; a rollback at any depth makes the outermost end a rollback.
    // Commit or Rollback: the caller ends the data source's transaction, then calls Released.
    Ending Leave(bool commit);
    // Under a Lock: no transaction is open any more (ended, or the connection opened or closed).
    void Released();
    int Depth() const { return depth_; }
    // The threads waiting for another thread's statement or transaction; taken without a Lock.
    unsigned Waiting() const { return waiting_.load(); }

private:
    bool Waits() const;

    std::recursive_mutex mutex_;
    std::condition_variable_any released_;
    std::thread::id owner_;
    int depth_ = 0;
    std::atomic<unsigned> waiting_{0};
    bool rollbackOnly_ = false;
};
