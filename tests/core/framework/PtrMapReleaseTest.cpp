// As a release build has it; the test build's put-backs refuse the same way, with no stop of
// their own (tests/commands/PutBackTest.cpp).
#define NDEBUG 1

#include "core/framework/PtrMap.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Entry {
    explicit Entry(int v) : value(v) {}
    int value;
};
} // namespace

// A key found taken keeps both entries: the one in the map stays and the returning one is left
// with the caller, neither destroyed nor pushed out.
TEST(PtrMapRelease, APutBackOntoATakenKeyKeepsBothEntries)
{
    ptrmap<int, Entry> map;
    EXPECT_TRUE(map.PutBack(1, new Entry(10)));
    auto returning = std::make_unique<Entry>(11);
    EXPECT_FALSE(map.PutBack(1, returning.get()));
    ASSERT_NE(map.Find(1), nullptr);
    EXPECT_EQ(map.Find(1)->value, 10);
    EXPECT_EQ(returning->value, 11);
    EXPECT_EQ(map.Count(), 1u);
}
