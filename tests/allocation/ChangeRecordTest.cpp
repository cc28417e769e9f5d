#include "../commands/PlanDump.h"
#include "AllocationFixture.h"
#include "allocation/ApplyMatching.h"
#include "core/framework/Dirty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace allocation_fixture;
using plan_dump::Dump;

// Two employees on duty all Monday and four activities of their own tasks; the steps pair them so that
// the records rewrite a requirement's pieces where they are, at the end of their lists, and after
// moving them there.
struct Step {
    int duty;
    int activity;
    Range<Time> period;
};

class ChangeRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int e = 0; e < 2; ++e)
            duties_.push_back(world_.AddDuty(world_.AddEmployee({1}), Span(3, 8, 16)));
        for (const Range<Time>& period : {Span(3, 8, 10), Span(3, 10, 12), Span(3, 12, 14), Span(3, 10, 16)})
            activities_.push_back(
                world_.AddActivity(world_.RowOf(world_.AddTask(world_.AddTeam({{1}}))), period));
        // Flags of every kind before the change: clean and modified ones on the same chain.
        for (Duty* duty : duties_)
            for (Dirty* node = &FirstApplication(duty); node; node = node->GetNext())
                node->SetFlag(0);
        duties_[1]->GetRow()->SetFlag(1);
        flagsBefore_ = Flags();
        before_ = Dump(*world_.plan);
    }

    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            MakeLinkedPair(FirstApplication(duties_[static_cast<std::size_t>(step.duty)]),
                           FirstRequirement(activities_[static_cast<std::size_t>(step.activity)]),
                           step.period, *dutyRecord_, *activityRecord_);
    }

    // Every requirement a step changed is modified, with every flag up its chain.
    ::testing::AssertionResult ChangedAreModified(const std::vector<Step>& steps) const
    {
        for (const Step& step : steps) {
            Dirty* chains[] = {&FirstApplication(duties_[static_cast<std::size_t>(step.duty)]),
                               &FirstRequirement(activities_[static_cast<std::size_t>(step.activity)])};
            for (Dirty* start : chains)
                for (Dirty* node = start; node; node = node->GetNext())
                    if (!node->IsDirty()) return ::testing::AssertionFailure() << "a flag stayed clean";
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<int> Flags() const
    {
        std::vector<int> flags;
        for (Duty* duty : duties_)
            for (Dirty* node = &FirstApplication(duty); node; node = node->GetNext())
                flags.push_back(node->IsDirty());
        for (Activity* activity : activities_)
            flags.push_back(FirstRequirement(activity).IsDirty());
        return flags;
    }

    AllocationWorld world_;
    std::vector<Duty*> duties_;
    std::vector<Activity*> activities_;
    std::unique_ptr<DutyChangeRecord> dutyRecord_ = std::make_unique<DutyChangeRecord>();
    std::unique_ptr<ActivityChangeRecord> activityRecord_ = std::make_unique<ActivityChangeRecord>();
    std::vector<int> flagsBefore_;
    std::string before_;
};

struct StepsCase {
    const char* name;
    std::vector<Step> steps;
};

class ChangeRecordSteps : public ChangeRecord, public ::testing::WithParamInterface<StepsCase>
{
};

TEST_P(ChangeRecordSteps, UndoAndRedoGiveBackEitherPlanExactly)
{
    Run(GetParam().steps);
    const std::string done = Dump(*world_.plan);
    ASSERT_NE(done, before_);
    EXPECT_TRUE(ChangedAreModified(GetParam().steps));
    for (int round = 0; round < 2; ++round) {
        activityRecord_->Undo();
        dutyRecord_->Undo();
        EXPECT_EQ(Dump(*world_.plan), before_);
        EXPECT_EQ(Flags(), flagsBefore_);
        dutyRecord_->Redo();
        activityRecord_->Redo();
        EXPECT_EQ(Dump(*world_.plan), done);
        EXPECT_TRUE(ChangedAreModified(GetParam().steps));
    }
    EXPECT_TRUE(plan_invariants::CheckPlan(*world_.plan));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeRecordSteps,
    ::testing::Values(
        // The first duty's pieces are saved again while they end the list.
        StepsCase{"SavedAgainAtTheEnd", {{0, 0, Span(3, 8, 10)}, {0, 1, Span(3, 10, 12)}}},
        // The first duty grows behind the second one's pieces and moves to the end.
        StepsCase{"GrowsAndMoves",
                  {{0, 0, Span(3, 8, 10)}, {1, 1, Span(3, 10, 11)}, {0, 2, Span(3, 12, 14)}}},
        // The first duty keeps its number of pieces behind the second's and is rewritten in place.
        StepsCase{"RewrittenInPlace",
                  {{0, 0, Span(3, 8, 10)}, {1, 1, Span(3, 10, 12)}, {0, 3, Span(3, 10, 16)}}}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// The records free exactly the pieces the plan does not hold, in the done and the undone state
// (the sanitizer build reports a leak or a second free).
TEST_F(ChangeRecord, PiecesOutsideThePlanAreFreedOnceInEitherState)
{
    const std::vector<Step> steps{{0, 0, Span(3, 8, 10)}, {1, 1, Span(3, 10, 11)}, {0, 2, Span(3, 12, 14)}};
    Run(steps);
    activityRecord_->Undo();
    dutyRecord_->Undo();
    activityRecord_.reset();
    dutyRecord_.reset();
    EXPECT_EQ(Dump(*world_.plan), before_);
    EXPECT_TRUE(plan_invariants::CheckPlan(*world_.plan));
}

TEST_F(ChangeRecord, TracksEachRequirementOnce)
{
    Run({{0, 0, Span(3, 8, 10)}, {0, 1, Span(3, 10, 12)}, {1, 2, Span(3, 12, 14)}});
    EXPECT_EQ(dutyRecord_->Count(), 2u);
    EXPECT_EQ(activityRecord_->Count(), 3u);
    EXPECT_TRUE(dutyRecord_->IsTracked(&FirstApplication(duties_[1])));
    EXPECT_FALSE(activityRecord_->IsTracked(&FirstRequirement(activities_[3])));
}
} // namespace
