#include "db/framework/IdSequence.h"

#include "db/framework/CreationProtocol.h"
#include "db/framework/LbNrBroker.h"
#include "db/framework/MaxIdOverAllTables.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{

// Who holds the sequence and how deeply; other threads wait until the depth is back at 0.
struct SequenceOwner {
    std::mutex mutex;
    std::condition_variable released;
    std::thread::id thread;
    int depth = 0;
    unsigned waiting = 0;
};

SequenceOwner& Owner()
{
    static SequenceOwner owner;
    return owner;
}

void Acquire()
{
    SequenceOwner& owner = Owner();
    std::unique_lock lock(owner.mutex);
    const std::thread::id self = std::this_thread::get_id();
    if (owner.depth > 0 && owner.thread == self) {
        ++owner.depth;
        return;
    }
    ++owner.waiting;
    owner.released.wait(lock, [&owner] { return owner.depth == 0; });
    --owner.waiting;
    owner.thread = self;
    owner.depth = 1;
}

void Release()
{
    SequenceOwner& owner = Owner();
    std::lock_guard lock(owner.mutex);
    if (owner.depth == 0 || owner.thread != std::this_thread::get_id()) return;
    if (--owner.depth > 0) return;
    owner.thread = std::thread::id();
    owner.released.notify_all();
}

// The innermost save of this thread, whose counter an inner save continues.
SequenceSave*& InnermostSave()
{
    thread_local SequenceSave* save = nullptr;
    return save;
}

class ExistsLbNrTableBroker : public SQLBroker
{
public:
    ExistsLbNrTableBroker() { Execute("SELECT * FROM SequenceNo"); }
    int Error(int, const char*) override
    {
        found = 0;
        return 0;
    }
    int found = 1;
};

class CreateLbNrTableBroker : public SQLBroker
{
public:
    CreateLbNrTableBroker()
    {
        Execute("CREATE TABLE SequenceNo (id INTEGER, nr INTEGER)");
        Execute("CREATE UNIQUE INDEX SequenceNoId ON SequenceNo (id)");
        Execute("INSERT INTO SequenceNo VALUES (1,1)");
    }
    int Error(int, const char*) override { return 0; }
};

// The stored counter raised to the largest id of the item tables. A counter beyond the ids (another
// program's, or broken) says nothing: the ids stored say what is taken.
unsigned ReadStoredStart()
{
    LbNrBroker reader;
    const unsigned stored = SequenceRecord().nr;
    return MaxIdOverAllTables(stored <= LargestStoredId ? stored : 0);
}

} // namespace

int SequenceTableExists()
{
    ExistsLbNrTableBroker broker;
    return broker.found;
}

void CreateSequenceTable()
{
    CreateLbNrTableBroker broker;
}

unsigned ReadSequenceStart()
{
    Acquire();
    try {
        return ReadStoredStart();
    } catch (...) {
        Release();
        throw;
    }
}

void WriteSequenceEnd(unsigned n)
{
    SequenceHold hold;
    {
        LbNrBroker writer(n);
    }
    Release();
}

unsigned NextSequenceNumber()
{
    SequenceHold hold;
    unsigned n = ReadStoredStart() + 1;
    if (SequenceSave* save = InnermostSave()) {
        // Asked from within this thread's own save: the id comes after the save's counter.
        if (save->Counter() >= n) n = save->Counter() + 1;
        save->Counter() = n;
    }
    LbNrBroker writer(n);
    return n;
}

unsigned ThreadsWaitingForSequence()
{
    SequenceOwner& owner = Owner();
    std::lock_guard lock(owner.mutex);
    return owner.waiting;
}

SequenceHold::SequenceHold()
{
    Acquire();
}

SequenceHold::~SequenceHold()
{
    Release();
}

SequenceSave::SequenceSave()
    : outer_(InnermostSave()), counter_(outer_ ? outer_->counter_ : ReadStoredStart())
{
    InnermostSave() = this;
}

SequenceSave::~SequenceSave()
{
    // A save that ends early stores nothing: the ids it handed out belong to unsaved rows.
    InnermostSave() = outer_;
}

void SequenceSave::End()
{
    if (ended_) return;
    ended_ = true;
    if (outer_) {
        if (counter_ > outer_->counter_) outer_->counter_ = counter_;
        return;
    }
    // Beyond the last id the rows would get ids that wrap to the model's mark for "not stored".
    if (counter_ > LargestStoredId) {
        ReportStorageFailure(-1, IdsUsedUpMessage);
        return;
    }
    LbNrBroker writer(counter_);
}
