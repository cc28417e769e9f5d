/*
 * Saves activities and duties with their requirements, loads them into a fresh plan and checks
 * both the rows and the objects. Where a test needs rows that the model would not write, it
 * inserts them with SQL; those that do not fit are left out on loading, together with their
 * requirements. Column info holds the project activity's id for an activity and the duty type's id
 * for a duty, with 0 for none. The template test calls the save and load functions directly, with
 * offsets in place of dates.
 */
#include "../PlanStorageFixture.h"

#include "db/framework/IdSequence.h"
#include "db/framework/TableHelpers.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectSaving.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

std::vector<std::vector<int>> Rows(const std::string& sql, int columns)
{
    return IntRows(sql, columns);
}

} // namespace

using PlanItemStorageTest = PlanStorageTest;

TEST_F(PlanItemStorageTest, ItemsAndRequirementsOfBothSidesComeBack)
{
    // Kept outside the block, because the stored plan and its objects are gone by the time the
    // loaded one is checked.
    int projectActivityId = 0;
    {
        StoredPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        PlanItem<Task, Resource, Time>* item =
            stored.AddActivity(Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16)));
        item->SetProjectActivity(activity);
        // This activity takes the id after item's: if the two have 1 and 2, the requirements start
        // at 3, which is item's id + 2.
        stored.AddActivity(Period(Date(2024, 3, 5, 8), Date(2024, 3, 5, 16)));
        stored.AddDuty(Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16)));
        stored.taskRow->SetFlag(1);
        stored.resourceRow->SetFlag(1);
        stored.Save();
        projectActivityId = activity->GetId();
        // Items take their ids before their requirements.
        EXPECT_EQ(item->GetRequirements().At(0)->GetId(), item->GetId() + 2);
        EXPECT_FALSE(stored.taskRow->IsDirty());
    }
    EXPECT_EQ(Rows("SELECT task, info FROM PlanActivity ORDER BY fra", 2),
              (std::vector<std::vector<int>>{{7, projectActivityId}, {7, 0}}));
    // Two activities with two requirements each: the repeated 100, 101 shows that one activity's
    // requirements are numbered before the next one's.
    EXPECT_EQ(Rows("SELECT requirement FROM PlanActivityResourceRequirement ORDER BY id", 1),
              (std::vector<std::vector<int>>{{100}, {101}, {100}, {101}}));
    EXPECT_EQ(Rows("SELECT info FROM PlanDuty", 1), (std::vector<std::vector<int>>{{0}}));
    EXPECT_EQ(Rows("SELECT requirement FROM PlanDutyResourceApplication", 1),
              (std::vector<std::vector<int>>{{1}}));

    StoredPlan loaded;
    loaded.Load(loaded.window);
    ASSERT_EQ(loaded.taskRow->Count(), 2u);
    auto* first = loaded.taskRow->begin()->second.get();
    EXPECT_EQ(first->GetPeriod(), Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16)));
    ASSERT_EQ(first->GetRequirements().Count(), 2u);
    // An item without project activity finds its entries among the work team's.
    auto* second = std::next(loaded.taskRow->begin())->second.get();
    ASSERT_NE(second->GetRequirements().At(1)->GetEntry(), nullptr);
    EXPECT_EQ(second->GetRequirements().At(1)->GetEntry()->GetId(), 101u);
    ASSERT_NE(first->GetProjectActivity(), nullptr);
    EXPECT_EQ(first->GetProjectActivity()->GetId(), projectActivityId);
    // The project activity has its item, so it stays a plain activity.
    EXPECT_EQ(loaded.plan.projects.Front()->GetActivities().Front(), first->GetProjectActivity());
    EXPECT_EQ(loaded.requirements.size(), 4u);
    ASSERT_EQ(loaded.resourceRow->Count(), 1u);
    auto* duty = loaded.resourceRow->begin()->second.get();
    ASSERT_EQ(duty->GetRequirements().Count(), 1u);
    EXPECT_STREQ(duty->GetRequirements().Front()->GetEntry()->GetText(), "Standard");
    EXPECT_EQ(loaded.applications.size(), 1u);

    // Loaded objects are clean: a second save writes nothing new.
    const unsigned before = TableSize("PlanActivity");
    loaded.Save();
    EXPECT_EQ(TableSize("PlanActivity"), before);
}

// A duty keeps the duty type it was made of in column info, through loading and a later update;
// a duty of no type, as every older row, stays 0.
TEST_F(PlanItemStorageTest, ADutyKeepsItsDutyTypeThroughSaveLoadAndUpdate)
{
    {
        StoredPlan stored;
        stored.AddDuty(Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16)))->SetDutyTypeId(41);
        stored.AddDuty(Period(Date(2024, 3, 5, 8), Date(2024, 3, 5, 16)));
        stored.resourceRow->SetFlag(1);
        stored.Save();
    }
    EXPECT_EQ(Rows("SELECT info FROM PlanDuty ORDER BY fra", 1), (std::vector<std::vector<int>>{{41}, {0}}));

    StoredPlan loaded;
    loaded.Load(loaded.window);
    ASSERT_EQ(loaded.resourceRow->Count(), 2u);
    PlanItem<Resource, Task, Time>* typed = loaded.resourceRow->begin()->second.get();
    EXPECT_EQ(typed->GetDutyTypeId(), 41);
    EXPECT_EQ(std::next(loaded.resourceRow->begin())->second->GetDutyTypeId(), 0);
    // Rewritten under its id, the duty still names its type.
    typed->SetFlag(1);
    // The existing duty and its row are both flagged, so that Save rewrites the duty though
    // nothing in it was changed.
    loaded.resourceRow->SetFlag(1);
    loaded.Save();
    // Still two rows: the duty was written over its old row, not added as a third one.
    EXPECT_EQ(Rows("SELECT info FROM PlanDuty ORDER BY fra", 1), (std::vector<std::vector<int>>{{41}, {0}}));
}

TEST_F(PlanItemStorageTest, RowsThatCannotBePlacedAreDropped)
{
    {
        StoredPlan stored;
        stored.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 6)));
        stored.taskRow->SetFlag(1);
        stored.Save();
    }
    // An overlapping later activity, an empty one, one without requirement rows, one of an
    // unknown task, one touching the period's start at midnight.
    RunSql("INSERT INTO PlanActivity VALUES (9001, 7, '2024-03-05 00:00:00', '2024-03-07 00:00:00', 0)");
    // The activity starts on 5 March, inside the stored one that lasts to 6 March. It gets a
    // requirement row so that the overlap alone is the reason for leaving it out. The other rows
    // below get one for the same purpose, apart from 9003, which tests its absence.
    RunSql("INSERT INTO PlanActivityResourceRequirement VALUES (9101, 9001, 0)");
    RunSql("INSERT INTO PlanActivity VALUES (9002, 7, '2024-04-01 00:00:00', '2024-04-01 00:00:00', 0)");
    RunSql("INSERT INTO PlanActivityResourceRequirement VALUES (9102, 9002, 0)");
    RunSql("INSERT INTO PlanActivity VALUES (9003, 7, '2024-05-01 00:00:00', '2024-05-02 00:00:00', 0)");
    RunSql("INSERT INTO PlanActivity VALUES (9004, 8, '2024-06-01 00:00:00', '2024-06-02 00:00:00', 0)");
    RunSql("INSERT INTO PlanActivityResourceRequirement VALUES (9104, 9004, 0)");
    // Ends at midnight on 1 March, the very moment the load period below starts, so the two share
    // no time.
    RunSql("INSERT INTO PlanActivity VALUES (9005, 7, '2024-02-01 00:00:00', '2024-03-01 00:00:00', 0)");
    RunSql("INSERT INTO PlanActivityResourceRequirement VALUES (9105, 9005, 0)");

    StoredPlan loaded;
    loaded.Load(Period(Date(2024, 3, 1), Date(2024, 12, 31)));
    ASSERT_EQ(loaded.taskRow->Count(), 1u);
    EXPECT_EQ(loaded.taskRow->begin()->second->GetPeriod(), Period(Date(2024, 3, 4), Date(2024, 3, 6)));
    // Both belong to the placed activity; the requirement rows of the dropped ones are not kept.
    EXPECT_EQ(loaded.requirements.size(), 2u);
}

// A task's period ends at midnight after its last day: an activity over that whole day ends at the
// same moment and belongs to the task; one that runs into the next morning does not.
TEST_F(PlanItemStorageTest, AnActivityOnTheLastDayOfItsTasksPeriodIsRead)
{
    struct Case {
        const char* what;
        const char* fra;
        const char* til;
        bool read;
    };
    const Case cases[] = {
        {"the last day to 17:00", "2024-06-30 08:00:00", "2024-06-30 17:00:00", true},
        {"the whole last day", "2024-06-30 00:00:00", "2024-07-01 00:00:00", true},
        {"the last two days", "2024-06-29 00:00:00", "2024-07-01 00:00:00", true},
        {"into the next morning", "2024-06-30 00:00:00", "2024-07-01 08:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are emptied for each case, so that the ids 9001 and 9101 are free again and
        // no earlier activity stands in the way.
        RunSql("DELETE FROM PlanActivityResourceRequirement");
        RunSql("DELETE FROM PlanActivity");
        const std::string insert =
            std::string("INSERT INTO PlanActivity VALUES (9001, 7, '") + c.fra + "', '" + c.til + "', 0)";
        RunSql(insert.c_str());
        RunSql("INSERT INTO PlanActivityResourceRequirement VALUES (9101, 9001, 0)");
        StoredPlan loaded;
        // The task's only period ends with 30 June.
        loaded.tasks.clear();
        // The key is the task's id and the moment its period ends, so a last day of 30 June is
        // written as 1 July at midnight. It is replaced before Load, which has to find the task by
        // it.
        loaded.tasks[{7, Date(2024, 7, 1)}] = loaded.task;
        loaded.Load(loaded.window);
        // An end equal to the key's, 1 July at 0:00, is read; an end at 8:00 that morning lies
        // past it, and the activity is left out.
        EXPECT_EQ(loaded.taskRow->Count(), c.read ? 1u : 0u);
    }
}

TEST_F(PlanItemStorageTest, TemplateItemsCarryTheirTemplateAndOffsets)
{
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    auto team = WorkTeam(1);
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto& tasks = plan.GetActivitySchema().GetStructure();
    auto* task = new Task(&tasks, tasks, 9, team.get());
    tasks.Append(task);
    // The rows are made from the tasks in the structure, so the task has to be appended first.
    plan.GetActivitySchema().CreateRows();
    auto* row = plan.GetActivitySchema().Front();
    // Day 1 from 6 to 14 hours, counted from zero. Offsets are stored as dates from 1 January
    // 1990, so this becomes 2 January, 06:00 to 14:00.
    const Range<TimeSpan> period(TimeSpan(1, 6, 0, 0), TimeSpan(1, 14, 0, 0));
    row->Insert(period.From(), new PlanItem<Task, Resource, TimeSpan>(row, period, task->GetTypeEntries()))
        .reset();
    row->SetFlag(1);
    unsigned counter = 10;
    // Both calls advance the same counter: one activity and one requirement bring it from 10 to
    // 12. Activities are saved first, since a requirement row names the id of its item.
    SaveTemplateActivities(33, plan.GetActivitySchema(), counter);
    SaveTemplateActivityRequirements(plan.GetActivitySchema(), counter);
    EXPECT_EQ(counter, 12u);
    EXPECT_EQ(TextRows("SELECT skabelon || '/' || fra || '/' || til FROM TemplateActivity"),
              (std::vector<std::string>{"33/1990-01-02 06:00:00/1990-01-02 14:00:00"}));

    ModelPlan<TimeSpan> loaded{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto& loadedTasks = loaded.GetActivitySchema().GetStructure();
    auto* loadedTask = new Task(&loadedTasks, loadedTasks, 9, team.get());
    loadedTasks.Append(loadedTask);
    loaded.GetActivitySchema().CreateRows();
    Time open;
    // Task 9 is listed under the end that EndOfTime gives for an unset time, the key by which the
    // load finds it here.
    TaskLookup lookup{{{9, EndOfTime(open)}, loadedTask}};
    RequirementsById<Task, Resource, TimeSpan> requirements;
    LoadTemplateActivities(loaded.GetActivitySchema(), lookup, requirements, loaded.projects, 33);
    ASSERT_EQ(loaded.GetActivitySchema().Front()->Count(), 1u);
    EXPECT_EQ(loaded.GetActivitySchema().Front()->begin()->second->GetPeriod(), period);
    EXPECT_EQ(requirements.size(), 1u);
    // Nothing is stored under template 34, so this second load into the same plan must add no item
    // and leave the one of template 33 alone.
    LoadTemplateActivities(loaded.GetActivitySchema(), lookup, requirements, loaded.projects, 34);
    EXPECT_EQ(loaded.GetActivitySchema().Front()->Count(), 1u);
}

TEST_F(PlanItemStorageTest, RemovedItemsAndRequirementsAreDeletedByIdOnly)
{
    StoredPlan stored;
    stored.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)));
    auto* doomed = stored.AddDuty(Period(Date(2024, 3, 4), Date(2024, 3, 5)));
    stored.AddDuty(Period(Date(2024, 3, 6), Date(2024, 3, 7)));
    stored.taskRow->SetFlag(1);
    stored.resourceRow->SetFlag(1);
    stored.Save();
    // Read now, because reset() below destroys the duty.
    const int doomedId = doomed->GetId();
    // The duty is removed from its row by its start time. Once it is destroyed, Save has its id
    // alone to delete the rows by.
    stored.resourceRow->Remove(doomed->GetPeriod().From()).reset();
    stored.Save();
    // The activity lies on the same day as the removed duty and must keep its row and both
    // requirements. Of the duties, the second one stays with its one application.
    EXPECT_EQ(TableSize("PlanActivity"), 1u);
    EXPECT_EQ(TableSize("PlanActivityResourceRequirement"), 2u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PlanDuty WHERE id = " + std::to_string(doomedId), 1),
              (std::vector<std::vector<int>>{{0}}));
    EXPECT_EQ(TableSize("PlanDuty"), 1u);
    EXPECT_EQ(TableSize("PlanDutyResourceApplication"), 1u);
}
