#include "../ModelFixture.h"

#include "core/projects/ProgressFactory.h"
#include "core/projects/ProgressImp.h"

#include <gtest/gtest.h>

using namespace model_fixture;

namespace
{

// Plan activities carry a ProgressImp while the test runs.
class ProgressImpTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgressImp::Install(); }
    void TearDown() override { SetProgressImpFactory(nullptr); }

    YearPlan year;
};

} // namespace

TEST_F(ProgressImpTest, TimeBasedProgressCountsWholeDays)
{
    auto* project = new Project<Time>(&year.plan, &year.plan.projects);
    project->TitleRef().Assign("Bridge");
    year.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    activity->TitleRef().Assign("Deck");
    project->AddActivity(activity);
    for (int day : {3, 4, 5, 6})
        year.AddActivity(Period(Date(2024, 6, day, 8), Date(2024, 6, day, 16)))->SetProjectActivity(activity);
    IProgress& progress = activity->ProgressRef();
    EXPECT_FALSE(progress.HasProgress());
    struct Case {
        Time date;
        int percent;
    };
    // The days run from 3 June to 6 June: three whole days.
    for (const Case& c :
         {Case{Date(2024, 6, 1), 0}, Case{Date(2024, 6, 3, 12), 33}, Case{Date(2024, 6, 4), 66},
          Case{Date(2024, 6, 5), 100}, Case{Date(2024, 7, 1), 100}})
        EXPECT_EQ(progress.ExpectedProgress(c.date).percent, c.percent);
    EXPECT_STREQ(progress.Text(), "Bridge.Deck");

    // An inverted entered period does not count; the reported values show instead.
    ProgressRecord& entered = progress.EnteredProgress();
    entered.from = Date(2024, 6, 5);
    entered.to = Date(2024, 6, 4);
    entered.percent = 40;
    progress.Commit();
    EXPECT_EQ(progress.Percent(), 0);
    auto* imp = dynamic_cast<ProgressImp*>(activity->ProgressRef().Implementation());
    ASSERT_NE(imp, nullptr);
    // One sheet on one day of an activity with 8 person-days: 12 percent.
    imp->ApplyWorkSheets({Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 12))});
    EXPECT_TRUE(progress.HasProgress());
    EXPECT_EQ(progress.Percent(), 12);
    EXPECT_EQ(progress.From(), Date(2024, 6, 3));
    EXPECT_EQ(progress.To(), Date(2024, 6, 4));
    EXPECT_EQ(progress.Date(), Date(2024, 6, 3));
    entered.to = Date(2024, 6, 6);
    progress.Commit();
    EXPECT_EQ(progress.Percent(), 40);
}

TEST_F(ProgressImpTest, NothingToMeasureAgainstGivesNoProgress)
{
    auto* project = new Project<Time>(&year.plan, &year.plan.projects);
    year.plan.projects.Append(project);
    // One day: its first and end day coincide.
    auto* oneDay = new ProjectActivity<Time>(project);
    project->AddActivity(oneDay);
    year.AddActivity(Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)))->SetProjectActivity(oneDay);
    for (const Time& date : {Date(2024, 6, 2), Date(2024, 6, 3, 12), Date(2024, 7, 1)})
        EXPECT_EQ(oneDay->ProgressRef().ExpectedProgress(date).percent, 0);

    // No plan items, so no person-days, yet a registered sheet.
    auto* bare = new ProjectActivity<Time>(project);
    project->AddActivity(bare);
    auto* imp = dynamic_cast<ProgressImp*>(bare->ProgressRef().Implementation());
    ASSERT_NE(imp, nullptr);
    imp->ApplyWorkSheets({Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 12))});
    EXPECT_EQ(bare->ProgressRef().Percent(), 0);
    EXPECT_EQ(bare->ProgressRef().Date(), Date(2024, 6, 3));
    EXPECT_TRUE(bare->CanMove());
}
