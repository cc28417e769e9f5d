#include "../PlanStorageFixture.h"

#include "EngineSql.h"

#include "db/framework/LeftOutRows.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/WorkSheetStorage.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace model_fixture;

using WorkSheetStorageTest = PlanStorageTest;

namespace
{
// A project of one activity with a bar on 4 March 2024, saved with the plan.
ProjectActivity<Time>* SaveOneActivity(StoredPlan& stored)
{
    auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
    stored.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    stored.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)))->SetProjectActivity(activity);
    stored.taskRow->SetFlag(1);
    stored.Save();
    return activity;
}
} // namespace

TEST_F(WorkSheetStorageTest, SheetsAreStoredAndResolvedAgainstTheOpenPlan)
{
    StoredPlan open;
    ProjectActivity<Time>* activity = SaveOneActivity(open);

    WorkSheetList sheets;
    sheets.push_back(std::make_unique<WorkSheet>(activity, open.resource, 0, Date(2024, 3, 4, 8),
                                                 Date(2024, 3, 4, 16), TimeSpan(0, 0, 0, 90)));
    // Hours not spent on an activity.
    sheets.push_back(std::make_unique<WorkSheet>(nullptr, open.resource, 0, Date(2024, 3, 5, 8),
                                                 Date(2024, 3, 5, 12), TimeSpan(0, 4, 0, 0)));
    auto doomed = std::make_unique<WorkSheet>(nullptr, open.resource, 0, Date(2024, 3, 6), Date(2024, 3, 7),
                                              TimeSpan(0, 1, 0, 0));
    doomed->removed = 1;
    sheets.push_back(std::move(doomed));
    SaveWorkSheets(sheets);
    EXPECT_EQ(TableSize("WorkSheet"), 2u);
    EXPECT_EQ(IntRows("SELECT activity, duration FROM WorkSheet ORDER BY fra", 2),
              (std::vector<std::vector<int>>{{activity->GetId(), 1}, {0, 240}}));

    WorkSheetList loaded;
    LoadWorkSheets(&open.plan, &open.plan.projects, open.window, loaded);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->duration.Seconds() + loaded[1]->duration.Seconds(), 60 + 4 * 3600);
    WorkSheetList ofActivity;
    LoadWorkSheetsOfActivity(&open.plan, &open.plan.projects, *activity, open.window, ofActivity);
    ASSERT_EQ(ofActivity.size(), 1u);
    EXPECT_EQ(ofActivity[0]->activity, activity);
    EXPECT_EQ(ofActivity[0]->resource, open.resource);
    // A period starting at 17:00 still finds the sheet ending at 16:00 that day: dates only.
    WorkSheetList ofResource;
    LoadWorkSheetsOfResource(&open.plan, &open.plan.projects, *open.resource,
                             Period(Date(2024, 3, 4, 17), Date(2024, 3, 6)), ofResource);
    EXPECT_EQ(ofResource.size(), 2u);

    // Without an open plan nothing is loaded.
    WorkSheetList none;
    LoadWorkSheets(nullptr, nullptr, open.window, none);
    EXPECT_TRUE(none.empty());

    // Removing a stored sheet deletes its row; unchanged ones are not written.
    sheets[0]->removed = 1;
    SaveWorkSheets(sheets);
    EXPECT_EQ(TableSize("WorkSheet"), 1u);
}

// The sheets are written all or nothing: a write the table refuses leaves the rows as they were,
// says why, and keeps the sheets' ids and changed flags, so that the retry stores every sheet.
TEST_F(WorkSheetStorageTest, ARefusedWriteStoresNothingAndTheRetryStoresEverySheet)
{
    StoredPlan open;
    WorkSheetList sheets;
    sheets.push_back(std::make_unique<WorkSheet>(nullptr, open.resource, 0, Date(2024, 3, 4, 8),
                                                 Date(2024, 3, 4, 16), TimeSpan(0, 8, 0, 0)));
    const SaveResult first = SaveWorkSheets(sheets);
    ASSERT_TRUE(first.saved) << first.message;
    const int stored = sheets[0]->id;
    ASSERT_NE(stored, 0);
    // A changed stored sheet, written first, and a new one the table refuses.
    sheets[0]->duration = TimeSpan(0, 6, 0, 0);
    sheets[0]->changed = 1;
    sheets.push_back(std::make_unique<WorkSheet>(nullptr, open.resource, 0, Date(2024, 3, 5, 8),
                                                 Date(2024, 3, 5, 12), TimeSpan(0, 4, 0, 0)));
    sheets[1]->changed = 1;
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoWorkSheets", "WorkSheet", EngineSql::Refused::Inserts))
        RunSql(statement.c_str());
    const SaveResult refused = SaveWorkSheets(sheets);
    EXPECT_FALSE(refused.saved);
    EXPECT_NE(refused.message.find("read-only"), std::string::npos) << refused.message;
    EXPECT_EQ(IntRows("SELECT id, duration FROM WorkSheet", 2),
              (std::vector<std::vector<int>>{{stored, 480}}));
    EXPECT_EQ(sheets[0]->id, stored);
    EXPECT_EQ(sheets[0]->changed, 1);
    EXPECT_EQ(sheets[1]->id, 0);
    EXPECT_EQ(sheets[1]->changed, 1);

    RunSql(EngineSql::AllowWrites("NoWorkSheets", "WorkSheet").c_str());
    ASSERT_TRUE(SaveWorkSheets(sheets).saved);
    EXPECT_EQ(IntRows("SELECT duration FROM WorkSheet ORDER BY fra", 1),
              (std::vector<std::vector<int>>{{360}, {240}}));
    EXPECT_EQ(sheets[1]->changed, 0);
    EXPECT_GT(sheets[1]->id, stored);
}

// A sheet of an activity or an employee of another plan is simply not loaded; a sheet whose own
// row is bad is named, whichever plan it belongs to.
TEST_F(WorkSheetStorageTest, SheetsOffThePlanAreSkippedSilentlyAndBadRowsAreNamed)
{
    StoredPlan other;
    ProjectActivity<Time>* activity = SaveOneActivity(other);
    WorkSheetList sheets;
    sheets.push_back(std::make_unique<WorkSheet>(activity, other.resource, 0, Date(2024, 3, 4, 8),
                                                 Date(2024, 3, 4, 16), TimeSpan(0, 8, 0, 0)));
    ASSERT_TRUE(SaveWorkSheets(sheets).saved);
    const std::string activityId = std::to_string(activity->GetId());
    const std::string resourceId = std::to_string(other.resource->GetId());
    // Of an employee row no plan holds, and a bad one: a negative duration.
    RunSql(("INSERT INTO WorkSheet VALUES (801, " + activityId +
            ", 99999, '2024-03-04 08:00:00', '2024-03-04 12:00:00', 240)")
               .c_str());
    RunSql(("INSERT INTO WorkSheet VALUES (802, " + activityId + ", " + resourceId +
            ", '2024-03-05 08:00:00', '2024-03-05 12:00:00', -5)")
               .c_str());

    // The open plan lacks the other plan's activity.
    StoredPlan open;
    LeftOutRowsScope leftOut;
    WorkSheetList loaded;
    LoadWorkSheets(&open.plan, &open.plan.projects, open.window, loaded);
    EXPECT_TRUE(loaded.empty());
    ASSERT_EQ(leftOut.Rows().size(), 1u);
    EXPECT_EQ(leftOut.Rows()[0].Line(),
              "WorkSheet 802: its duration in minutes -5 lies outside 0 to 63115200.");
}

// The duration a sheet may hold is the one its loads take: the longest is stored and read back,
// one minute more is refused with the number, and nothing is written.
TEST_F(WorkSheetStorageTest, TheLongestDurationIsStoredAndOneMinuteMoreIsRefused)
{
    StoredPlan open;
    const auto longest = static_cast<int>(LargestMinutes);
    for (const int minutes : {longest, longest + 1}) {
        SCOPED_TRACE(minutes);
        RunSql("DELETE FROM WorkSheet");
        WorkSheetList sheets;
        sheets.push_back(std::make_unique<WorkSheet>(nullptr, open.resource, 0, Date(2024, 3, 4, 8),
                                                     Date(2024, 3, 4, 16), TimeSpan(0, 0, minutes, 0)));
        const SaveResult result = SaveWorkSheets(sheets);
        if (minutes == longest) {
            ASSERT_TRUE(result.saved) << result.message;
            LeftOutRowsScope leftOut;
            WorkSheetList loaded;
            LoadWorkSheets(&open.plan, &open.plan.projects, open.window, loaded);
            ASSERT_EQ(loaded.size(), 1u);
            EXPECT_EQ(loaded[0]->duration.Seconds(), std::int64_t{minutes} * 60);
            EXPECT_TRUE(leftOut.Rows().empty());
        } else {
            EXPECT_FALSE(result.saved);
            EXPECT_EQ(result.message,
                      "The work sheet of 2024-03-04 cannot be stored: its duration in minutes "
                      "63115201 lies outside 0 to 63115200.");
            EXPECT_EQ(TableSize("WorkSheet"), 0u);
        }
    }
}
