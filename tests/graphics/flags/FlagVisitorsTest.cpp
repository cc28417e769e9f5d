/*
 * Checks finding and removing flags by type on small trees of graphics, without drawing anything.
 * A table pairs a factory for each flag type with the HasFlag and RemoveFlag instantiations for
 * that type. The test builds a fresh two-level tree for each table entry, first without a matching
 * flag and then with two, and removes those two one call at a time.
 */
#include "graphics/flags/FlagVisitors.h"

#include "../TestGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using test_graphics::Row;

namespace
{
struct Kind {
    const char* name;
    std::function<Graphic*()> make;
    std::function<bool(Graphic*)> has;
    std::function<void(Graphic*)> remove;
};

template <class Flag> Kind KindOf(const char* name, std::function<Graphic*()> make)
{
    return {name, std::move(make), &HasFlag<Flag>, &RemoveFlag<Flag>};
}

std::vector<Kind> Kinds()
{
    // Null arguments suffice because the test only puts the flags in a tree and looks for them by
    // type.
    return {
        KindOf<PlanConstraintViolatedFlagGraphic>(
            "violated", [] { return new PlanConstraintViolatedFlagGraphic(nullptr, nullptr); }),
        KindOf<PlanAllocationWarningFlagGraphic>(
            "allocation", [] { return new PlanAllocationWarningFlagGraphic(nullptr, nullptr); }),
        KindOf<PlanDecisionWarningFlagGraphic>(
            "decision", [] { return new PlanDecisionWarningFlagGraphic(nullptr, nullptr); }),
        KindOf<PlanProjectActivityNoteFlagGraphic>(
            "note", [] { return new PlanProjectActivityNoteFlagGraphic(nullptr, nullptr); }),
        KindOf<ProjectActivityFixedFlagGraphic>(
            "fixed", [] { return new ProjectActivityFixedFlagGraphic(nullptr, nullptr); }),
        KindOf<ProjectActivityMaterialFlagGraphic>(
            "material", [] { return new ProjectActivityMaterialFlagGraphic(nullptr, nullptr); }),
        KindOf<PlanAbsoluteConstraintGraphic>(
            "absolute", [] { return new PlanAbsoluteConstraintGraphic(nullptr, nullptr); }),
    };
}
} // namespace

TEST(FlagVisitorsTest, EachKindFindsAndRemovesOnlyItsOwnFlagsOneAtATimeInDrawingOrder)
{
    const std::vector<Kind> kinds = Kinds();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A bar holding one flag of every other kind, nested one level down.
        Row bar;
        auto* nested = new Row;
        bar.AddChild(nested);
        // Kinds are told apart by address, so both loops must take references into the same
        // vector; a copy would let the tested kind in.
        for (const Kind& other : kinds)
            if (&other != &kind) nested->AddChild(other.make());
        EXPECT_FALSE(kind.has(&bar));
        // Removing a kind that is absent must leave the tree alone: with seven kinds, the six
        // others stay.
        kind.remove(&bar);
        EXPECT_EQ(nested->GetChildren().size(), kinds.size() - 1);

        Graphic* first = kind.make();
        Graphic* second = kind.make();
        nested->AddChild(first);
        bar.AddChild(second);
        EXPECT_TRUE(kind.has(&bar));
        kind.remove(&bar); // the first in drawing order: the nested one
        EXPECT_EQ(nested->GetChildren().size(), kinds.size() - 1);
        // The nested row and the second flag remain; stopping here on a wrong count protects the
        // back() call below.
        ASSERT_EQ(bar.GetChildren().size(), 2u);
        EXPECT_EQ(bar.GetChildren().back(), second);
        EXPECT_TRUE(kind.has(&bar));
        kind.remove(&bar);
        EXPECT_FALSE(kind.has(&bar));
        // Only the nested row is left.
        EXPECT_EQ(bar.GetChildren().size(), 1u);
    }
}
