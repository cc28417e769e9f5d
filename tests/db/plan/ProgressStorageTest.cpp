/*
 * Checks how the progress of project activities survives a save and a load, and how progress is
 * worked out from stored work sheets. Each test builds a plan in an inner scope, saves it together
 * with its sheets and lets it go before a second plan is loaded, so what is checked comes from the
 * database. The load alone does not bring in the sheets: a separate call afterwards applies them,
 * over the plan's window in one test and over a given period in the other.
 */
#include "../PlanStorageFixture.h"

#include "core/projects/ProgressFactory.h"
#include "core/projects/ProgressImp.h"
#include "db/plan/WorkSheetProgress.h"
#include "db/plan/WorkSheetStorage.h"

using namespace model_fixture;

namespace
{
class ProgressStorageTest : public PlanStorageTest
{
protected:
    void SetUp() override
    {
        // The factory for progress objects is shared by the whole process, so it is installed
        // before the base fixture builds anything and cleared again after each test.
        ProgressImp::Install();
        PlanStorageTest::SetUp();
    }
    void TearDown() override
    {
        SetProgressImpFactory(nullptr);
        PlanStorageTest::TearDown();
    }
};
} // namespace

TEST_F(ProgressStorageTest, EnteredProgressIsStoredAndReportedProgressComesFromWorkSheets)
{
    int enteredId = 0;
    int reportedId = 0;
    {
        StoredPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        // For n = 0 the bar runs from 4 to 5 March, for n = 1 from 11 to 12 March, each tied to
        // its own activity.
        for (int n = 0; n < 2; ++n) {
            auto* activity = new ProjectActivity<Time>(project);
            project->AddActivity(activity);
            stored.AddActivity(Period(Date(2024, 3, 4 + 7 * n), Date(2024, 3, 5 + 7 * n)))
                ->SetProjectActivity(activity);
        }
        stored.taskRow->SetFlag(1);
        // The record is filled in place through a reference and then committed. Both come before
        // the save, which has to store these values.
        ProgressRecord& entered = project->GetActivities().At(0)->ProgressRef().EnteredProgress();
        entered.from = Date(2024, 3, 4);
        entered.to = Date(2024, 3, 5);
        entered.percent = 30;
        entered.date = Date(2024, 3, 4, 15);
        project->GetActivities().At(0)->ProgressRef().Commit();
        stored.Save();
        WorkSheetList sheets;
        sheets.push_back(std::make_unique<WorkSheet>(project->GetActivities().At(1), stored.resource, 0,
                                                     Date(2024, 3, 11, 8), Date(2024, 3, 11, 12),
                                                     TimeSpan(0, 4, 0, 0)));
        // The sheets are saved after the plan because a sheet's row refers to its activity by id,
        // and a new activity has its id only once the plan is stored.
        SaveWorkSheets(sheets);
        enteredId = project->GetActivities().At(0)->GetId();
        reportedId = project->GetActivities().At(1)->GetId();
    }
    StoredPlan loaded;
    loaded.Load(loaded.window);
    ApplyWorkSheetProgress(loaded.plan, loaded.plan.projects, loaded.window);
    Project<Time>* project = loaded.plan.projects.Front();
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    ASSERT_NE(ActivityWithId(*project, enteredId), nullptr);
    ASSERT_NE(ActivityWithId(*project, reportedId), nullptr);
    IProgress& first = ActivityWithId(*project, enteredId)->ProgressRef();
    EXPECT_TRUE(first.HasProgress());
    EXPECT_EQ(first.Percent(), 30);
    EXPECT_EQ(first.From(), Date(2024, 3, 4));
    EXPECT_EQ(first.Date(), Date(2024, 3, 4, 15));
    // One sheet against two person-days.
    IProgress& second = ActivityWithId(*project, reportedId)->ProgressRef();
    EXPECT_EQ(second.Percent(), 50);
    EXPECT_EQ(second.To(), Date(2024, 3, 12));
    // The second activity got its progress from a sheet alone, so no entered record may appear for
    // it.
    EXPECT_EQ(second.EnteredProgress().valid, 0);
}

// The progress date registers the sheets whose end lies after the period's start and whose start
// lies before the progress day: a sheet ending at the start or starting at the day is left out.
TEST_F(ProgressStorageTest, RegisteringUpToADayCountsOnlyTheSheetsInsideThePeriod)
{
    {
        StoredPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        stored.AddActivity(Period(Date(2024, 3, 11), Date(2024, 3, 12)))->SetProjectActivity(activity);
        stored.taskRow->SetFlag(1);
        stored.Save();
        WorkSheetList sheets;
        const auto sheet = [&](const Time& from, const Time& to) {
            sheets.push_back(
                std::make_unique<WorkSheet>(activity, stored.resource, 0, from, to, TimeSpan(0, 4, 0, 0)));
        };
        // Against the period of 4 to 13 March used below, the first sheet ends exactly on the
        // start and the third begins exactly on the end, so only the one of 11 March counts.
        sheet(Date(2024, 3, 3, 20), Date(2024, 3, 4));
        sheet(Date(2024, 3, 11, 8), Date(2024, 3, 11, 12));
        sheet(Date(2024, 3, 13), Date(2024, 3, 13, 4));
        SaveWorkSheets(sheets);
    }
    StoredPlan loaded;
    loaded.Load(loaded.window);
    Project<Time>* project = loaded.plan.projects.Front();
    // The reference is taken before the sheets are registered, so the call has to fill in this
    // very object.
    IProgress& progress = project->GetActivities().At(0)->ProgressRef();
    RegisterReportedProgress(loaded.plan, loaded.plan.projects,
                             Range<Time>(Date(2024, 3, 4), Date(2024, 3, 13)));
    EXPECT_TRUE(progress.HasProgress());
    EXPECT_EQ(progress.From(), Date(2024, 3, 11));
    EXPECT_EQ(progress.To(), Date(2024, 3, 12));
    EXPECT_EQ(progress.Date(), Date(2024, 3, 11));
    EXPECT_EQ(progress.Percent(), 50) << "one sheet against two person-days";
}
