/*
 * Hands out item ids from table SequenceNo under one process-wide mutex. A save locks it in
 * ReadSequenceStart, counts in memory, and unlocks it in WriteSequenceEnd or in the SequenceSave
 * destructor. A per-thread flag records that hold, so calls made inside the save do not lock
 * again. Start and end must therefore run on the same thread.
 */
#include "db/IdSequence.h"

#include "db/CreationProtocol.h"
#include "db/LbNrBroker.h"
#include "db/MaxIdOverAllTables.h"
#include "db/SQLBroker.h"

#include <mutex>

namespace
{

std::mutex& SequenceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Whether this thread's save holds the sequence between its start and its end.
bool& HeldBySave()
{
    thread_local bool held = false;
    return held;
}

class ExistsLbNrTableBroker : public SQLBroker
{
public:
    // Member initializers run before this body, so found is already 1 when a failing select makes
    // Error set it to 0.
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
        // On a table that already has its row, the unique index rejects a second id 1, and Error
        // swallows the failure.
        Execute("INSERT INTO SequenceNo VALUES (1,1)");
    }
    int Error(int, const char*) override { return 0; }
};

unsigned ReadStoredStart()
{
    LbNrBroker reader;
    return MaxIdOverAllTables(SequenceRecord().nr);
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
    // The mutex is not recursive, so a thread that already holds it must not lock it again.
    if (!HeldBySave()) {
        SequenceMutex().lock();
        HeldBySave() = true;
    }
    return ReadStoredStart();
}

void WriteSequenceEnd(unsigned n)
{
    if (!HeldBySave()) {
        std::lock_guard lock(SequenceMutex());
        LbNrBroker writer(n);
        return;
    }
    {
        // The inner block ends the writer's life before the mutex is unlocked, so no other thread
        // gets in while it still exists.
        LbNrBroker writer(n);
    }
    HeldBySave() = false;
    SequenceMutex().unlock();
}

unsigned NextSequenceNumber()
{
    if (HeldBySave()) {
        // Asked from within this thread's own save: the sequence is held already.
        unsigned n = ReadStoredStart() + 1;
        LbNrBroker writer(n);
        return n;
    }
    std::lock_guard lock(SequenceMutex());
    // With 40 stored and 57 the largest id in the tables, this gives 58 and stores 58.
    unsigned n = ReadStoredStart() + 1;
    LbNrBroker writer(n);
    return n;
}

SequenceSave::~SequenceSave()
{
    if (ended_) return;
    // The save ended early: give the sequence back without storing a counter of unsaved rows.
    if (HeldBySave()) {
        HeldBySave() = false;
        SequenceMutex().unlock();
    }
}

void SequenceSave::End()
{
    if (ended_) return;
    // Marks the save as ended, so that a second End and the destructor do nothing.
    ended_ = true;
    WriteSequenceEnd(counter_);
}
