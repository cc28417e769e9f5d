/*
 * Checks how customers of differing widths share a row that a provider offers. A customer's offset
 * is the sum of the widths up to and including its own key. The two sides refer to each other, so
 * the tests also destroy and replace them in different orders.
 */
#include "core/projects/FlagSpaceCustomer.h"
#include "core/projects/FlagSpaceProvider.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class Bar : public FlagSpaceProvider
{
public:
    RECT& GetFlagArea(RECT& area) override
    {
        area = RECT{10, 20, 300, 40};
        return area;
    }
};

class Flag : public FlagSpaceCustomer
{
public:
    Flag(FlagSpaceProvider* provider, int key, int width) : FlagSpaceCustomer(provider, key), width_(width) {}
    int GetWidth() override { return width_; }

private:
    int width_;
};
} // namespace

TEST(FlagSpace, OffsetsSumTheFlagsUpToTheirKey)
{
    Bar bar;
    // Created against key order on purpose: the offsets are 10 for key 2, 10 + 10 for key 4 and 20
    // + 12 for key 7.
    Flag material(&bar, 7, 12);
    auto violated = std::make_unique<Flag>(&bar, 4, 10);
    Flag note(&bar, 2, 10);
    EXPECT_EQ(note.GetOffset(), 10);
    EXPECT_EQ(violated->GetOffset(), 20);
    EXPECT_EQ(material.GetOffset(), 32);
    violated.reset();
    EXPECT_EQ(material.GetOffset(), 22);
    EXPECT_EQ(note.GetOffset(), 10);
    RECT area;
    EXPECT_EQ(note.GetProviderRect(area).right, 300);
}

TEST(FlagSpace, ACustomerOutsideTheRowCountsEveryone)
{
    Bar bar, other;
    Flag a(&bar, 1, 5), b(&bar, 3, 7);
    Flag stranger(&other, 2, 100);
    // Key 2 of the stranger lies between 1 and 3 but belongs to another provider, so it sets no
    // limit: 5 + 7.
    EXPECT_EQ(bar.SumWidthsUpTo(&stranger), 12);
    EXPECT_EQ(bar.SumWidthsUpTo(nullptr), 12);
}

TEST(FlagSpace, EitherMayGoFirst)
{
    auto bar = std::make_unique<Bar>();
    auto flag = std::make_unique<Flag>(bar.get(), 1, 5);
    // The provider clears the customers' pointers as it goes; the flag then reports offset 0 and
    // overwrites the passed rectangle.
    bar.reset();
    EXPECT_EQ(flag->GetProvider(), nullptr);
    EXPECT_EQ(flag->GetOffset(), 0);
    RECT area{1, 2, 3, 4};
    EXPECT_EQ(flag->GetProviderRect(area).right, 0);
    flag.reset();
}

TEST(FlagSpace, ASecondCustomerUnderAKeyTakesThePlace)
{
    auto bar = std::make_unique<Bar>();
    Flag first(bar.get(), 2, 10);
    {
        auto second = std::make_unique<Flag>(bar.get(), 2, 4);
        Flag later(bar.get(), 5, 1);
        EXPECT_EQ(later.GetOffset(), 5);
        EXPECT_EQ(first.GetProvider(), nullptr);
    }
    // Key 2 is free again once the second flag has gone; the first does not come back, so the sum
    // is 3 + 1.
    Flag third(bar.get(), 2, 3);
    Flag after(bar.get(), 6, 1);
    EXPECT_EQ(after.GetOffset(), 4);
    bar.reset();
    EXPECT_EQ(third.GetProvider(), nullptr);
}

TEST(FlagSpace, TheReplacedCustomerLeavingKeepsTheNewOne)
{
    Bar bar;
    auto old = std::make_unique<Flag>(&bar, 2, 10);
    Flag fresh(&bar, 2, 4);
    Flag later(&bar, 5, 1);
    // Leaving must not remove the entry that now belongs to the new flag: 4 + 1 remains, not 1.
    old.reset();
    EXPECT_EQ(later.GetOffset(), 5);
}
