/*
 * Checks a single step of the save loop against a recording broker, covering new and stored
 * objects with and without the change flag. An object with id 0 is inserted under the next id, a
 * stored one is updated only if flagged, and the flag is clear afterwards in each case.
 */
#include "db/framework/SaveLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct Stored {
    int id;
    int dirty;
    int GetId() const { return id; }
    int& IdRef() { return id; }
    int IsDirty() const { return dirty; }
    void SetFlag(int flag) { dirty = flag; }
};

// Records what the step asks of it.
struct RecordingBroker {
    struct Record {
        int id = 0;
        void Fill(const Stored& object) { id = object.GetId(); }
    } record;
    std::vector<std::string> calls;
    // Notes the id held by the record at the time of the call, so an insert before the new id is
    // filled in would show as 0.
    void InsertThing(Record* row) { calls.push_back("insert " + std::to_string(row->id)); }
    void UpdateThing(Record* row) { calls.push_back("update " + std::to_string(row->id)); }
};

TEST(SaveLoopStep, NewRowsTakeTheNextIdChangedOnesAreUpdatedAndEveryFlagIsCleared)
{
    struct Case {
        const char* name;
        Stored object;
        std::vector<std::string> calls;
        int id;
        unsigned counter;
    };
    const Case cases[] = {
        {"new", {0, 0}, {"insert 11"}, 11, 11},
        {"new and flagged", {0, 1}, {"insert 11"}, 11, 11},
        {"stored and changed", {4, 1}, {"update 4"}, 4, 10},
        {"stored and unchanged", {4, 0}, {}, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBroker broker;
        // The step changes the id and the flag, so it works on a copy of the constant case.
        Stored object = c.object;
        // Starting from 10, a new object raises the counter to 11 and takes that value; a stored
        // one leaves it at 10.
        unsigned counter = 10;
        SaveLoopStep(broker, object, counter);
        EXPECT_EQ(broker.calls, c.calls);
        EXPECT_EQ(object.id, c.id);
        EXPECT_EQ(counter, c.counter);
        EXPECT_EQ(object.dirty, 0);
    }
}

} // namespace
