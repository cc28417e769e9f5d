#include "../PlanStorageFixture.h"

#include "EngineSql.h"

#include "db/framework/TableHelpers.h"
#include "db/plan/WorkSheetStorage.h"

#include <string>
#include <vector>

using namespace model_fixture;

using WorkSheetStorageTest = PlanStorageTest;

TEST_F(WorkSheetStorageTest, SheetsAreStoredAndResolvedAgainstTheOpenPlan)
{
    StoredPlan open;
    auto* project = new Project<Time>(&open.plan, &open.plan.projects);
    open.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    open.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)))->SetProjectActivity(activity);
    open.taskRow->SetFlag(1);
    open.Save();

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
