/*
 * Saves the materials of project activities and reads them back by three routes: the open of a
 * plan, which leaves just a condensed status on the activity, the readers of one activity, and the
 * reader of a template project. A plan must be saved before its materials, because the tests look
 * the activities up again by the ids they have after that save. On the way back the plan is loaded
 * first, so that the materials have activities to land on. The two helper structs further down
 * carry this order for the tests on states and on bounds.
 */
#include "../PlanStorageFixture.h"

#include "db/framework/LeftOutRows.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ReloadActivityMaterialStatus.h"

#include <string>
#include <vector>

using namespace model_fixture;

using MaterialStorageTest = PlanStorageTest;

TEST_F(MaterialStorageTest, PlanMaterialsAreCondensedIntoTheStatus)
{
    // Deleting must cope with an activity that has no materials, here before this test has saved
    // any.
    EXPECT_NO_FATAL_FAILURE(DeleteActivityMaterials(5));
    int inside = 0;
    {
        // The block ends the first plan's life before the second is loaded, so what is checked
        // later can come from the database alone.
        StoredPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        // The March activity lies inside the period loaded below and the January one before it, so
        // the loaded project's first activity is the March one.
        for (int month : {3, 1}) {
            auto* activity = new ProjectActivity<Time>(project);
            project->AddActivity(activity);
            stored.AddActivity(Period(Date(2024, month, 4), Date(2024, month, 5)))
                ->SetProjectActivity(activity);
        }
        stored.taskRow->SetFlag(1);
        stored.Save();
        unsigned counter = 500;
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            // Two states for each activity: the single state 2 must be enough to make the loaded
            // status say on site, even beside a state 0.
            for (int state : {2, 0}) {
                auto material = std::make_unique<MaterialRecord>();
                material->state = state;
                // Both texts are longer than what is kept: the title is cut from 300 to 254
                // characters and the unit from 60 to 50.
                material->title = SimpleString(std::string(300, 't').c_str());
                material->unit = SimpleString(std::string(60, 'u').c_str());
                // The nine o'clock is there to be lost: the delivery comes back as the bare day.
                material->delivery = Date(2024, 2, 1, 9);
                activity->MaterialsRef().push_back(std::move(material));
            }
            SaveActivityMaterials(*activity, counter);
            activity->MaterialsRef().clear();
        }
        // Two activities with two materials each take four ids, so the counter runs from 500 to
        // 504.
        EXPECT_EQ(counter, 504u);
        // The id is copied out because the plan and its activities end with this block.
        inside = project->GetActivities().At(0)->GetId();
    }
    // One row is enough to look at, since the four were written with texts of the same lengths.
    EXPECT_EQ(
        TextRows("SELECT length(title) || '/' || length(unit) FROM PlanProjectActivityMaterial LIMIT 1"),
        (std::vector<std::string>{"254/50"}));

    StoredPlan loaded;
    loaded.Load(Period(Date(2024, 2, 1), Date(2024, 12, 31)));
    // Uses the projects that Load has just filled, with the same period, so it has to come second.
    LoadPlanMaterials(loaded.plan.projects, Period(Date(2024, 2, 1), Date(2024, 12, 31)));
    ProjectActivity<Time>* activity = loaded.plan.projects.Front()->GetActivities().Front();
    // The open leaves the list empty and sets the status alone; the materials themselves come with
    // LoadActivityMaterials.
    EXPECT_TRUE(activity->MaterialsRef().empty());
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 1);

    LoadActivityMaterials(*activity);
    EXPECT_EQ(activity->MaterialsRef().size(), 2u);
    EXPECT_EQ(activity->MaterialsRef()[0]->delivery, Date(2024, 2, 1));
    activity->MaterialsRef().clear();

    DeleteActivityMaterials(inside);
    // Two of the four rows belonged to the deleted id; the other activity's two must stay.
    EXPECT_EQ(TableSize("PlanProjectActivityMaterial"), 2u);
}

TEST_F(MaterialStorageTest, TemplateMaterialsAreReadInFull)
{
    // The template's activity is a bare row here, with the ids 70 and 7 that the model objects
    // below are built with.
    RunSql("CREATE TABLE TemplateProjectActivity (id INTEGER, project INTEGER)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (70, 7)");
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto* project = new Project<TimeSpan>(&plan, &plan.projects, 7, "", "T", "", 0, 0, 0, 0);
    plan.projects.Append(project);
    auto* activity = new ProjectActivity<TimeSpan>(project, 70, "", "", Time(), Time(), 0, Time(), 0);
    project->AddActivity(activity);
    // Read once before the test inserts a material and once after, so that the empty case is
    // covered and the single row is found exactly once.
    LoadTemplateProjectMaterials(*project);
    RunSql("INSERT INTO TemplateProjectActivityMaterial VALUES (1, 70, 3, 'X1', 'Beams', 'm', '12', 4)");
    LoadTemplateProjectMaterials(*project);
    ASSERT_EQ(activity->MaterialsRef().size(), 1u);
    const MaterialRecord& material = *activity->MaterialsRef()[0];
    EXPECT_EQ(material.provider, 3);
    EXPECT_STREQ(material.title.Chars(), "Beams");
    EXPECT_STREQ(material.amount.Chars(), "12");
    EXPECT_EQ(material.offset, 4);
    // None of the eight inserted values is a state, and the material is expected to start at 0.
    EXPECT_EQ(material.state, 0);
}

namespace
{
// A stored plan of one project whose activities lie on consecutive days of March 2024, and the
// program's save of a material that a material editor left in an activity's list.
struct MaterialPlan {
    StoredPlan stored;
    // In the order of their days, so that index i is the activity of case i. They point into the
    // stored plan and last no longer than it.
    std::vector<ProjectActivity<Time>*> activities;

    // Gives each activity a day of its own: the first runs from 4 to 5 March, the sixth from 9 to
    // 10 March. The day numbers stay within March for up to 27 activities. The save at the end
    // comes before any Store.
    explicit MaterialPlan(int count)
    {
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        for (int day = 0; day < count; ++day) {
            auto* activity = new ProjectActivity<Time>(project);
            project->AddActivity(activity);
            stored.AddActivity(Period(Date(2024, 3, 4 + day), Date(2024, 3, 5 + day)))
                ->SetProjectActivity(activity);
            activities.push_back(activity);
        }
        stored.taskRow->SetFlag(1);
        stored.Save();
    }
    // Whether the save wrote the material, and the first failure it met.
    bool Store(std::size_t activity, int state, int offset, int leadTime, std::string& failure)
    {
        auto material = std::make_unique<MaterialRecord>();
        material->state = state;
        material->offset = offset;
        material->leadTime = leadTime;
        material->title = SimpleString("Stone");
        material->delivery = Date(2024, 2, 20, 9);
        activities[activity]->MaterialsRef().push_back(std::move(material));
        // Must be open before the save to catch its failure, and is asked before it ends with this
        // function.
        StorageFailureScope scope;
        // One material takes one id, so starting at 1000, 1001, 1002 and so on keeps the ids of
        // separate calls apart.
        unsigned counter = 1000 + static_cast<unsigned>(activity);
        SaveActivityMaterials(*activities[activity], counter);
        // Without this a second Store on the same activity would save the first material again.
        activities[activity]->MaterialsRef().clear();
        failure = scope.Text();
        return !scope.Failed();
    }
};

// The plan as the open reads it, with its materials' status.
struct OpenedPlan {
    StoredPlan opened;
    // As a member it exists before the constructor's body runs, so it is in force while both loads
    // meet rows they leave out.
    LeftOutRowsScope leftOut;

    OpenedPlan()
    {
        opened.Load(opened.window);
        LoadPlanMaterials(opened.plan.projects, opened.window);
    }
    // Looks in the first project alone, which is enough because MaterialPlan puts its activities
    // into one.
    ProjectActivity<Time>* Activity(int id) { return ActivityWithId(*opened.plan.projects.Front(), id); }
};
} // namespace

// Any state a material editor sets is stored and read back by the open and by the reader of one
// activity alike: 0 to 2 with their meaning, others only as the highest or lowest state.
TEST_F(MaterialStorageTest, EveryStateReadsTheSameThroughTheOpenAndTheActivityReader)
{
    struct Case {
        int state;
        int onSite;
        int highest;
        int lowest;
    };
    // The highest state follows the material as it is, while the lowest stops at 2: state 5 gives
    // highest 5 and lowest 2. On site holds for exactly 2, so a state of 3 or more does not count
    // as delivered.
    const std::vector<Case> cases = {{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 1, 2, 2},
                                     {3, 0, 3, 2}, {4, 0, 4, 2}, {5, 0, 5, 2}};
    // One activity for each case, so that every status rests on a single material and no state
    // hides another.
    MaterialPlan written(static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string failure;
        ASSERT_TRUE(written.Store(i, cases[i].state, -3, 2, failure)) << failure;
    }

    OpenedPlan open;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.state);
        ProjectActivity<Time>* activity = open.Activity(written.activities[i]->GetId());
        ASSERT_NE(activity, nullptr);
        // A copy and not a reference, because the Reset below would otherwise change the values to
        // compare with.
        const MaterialStatus atOpen = activity->MaterialStatusRef();
        EXPECT_EQ(atOpen.IsOnSite(), c.onSite);
        EXPECT_EQ(atOpen.GetHighestState(), c.highest);
        EXPECT_EQ(atOpen.GetLowestState(), c.lowest);

        // Clears what the open left, so that equal values afterwards must come from the reload.
        activity->MaterialStatusRef().Reset();
        ReloadActivityMaterialStatus(*activity);
        EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), atOpen.IsOnSite());
        EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), atOpen.GetHighestState());
        EXPECT_EQ(activity->MaterialStatusRef().GetLowestState(), atOpen.GetLowestState());
    }
    EXPECT_TRUE(open.leftOut.Rows().empty()) << open.leftOut.Rows().front().Line();
}

// Offsets and lead times run over the days from 1980 to 2100 either way: the save stores the
// edges and both readers take them; past them the save refuses, naming the number, and writes
// nothing, and a row another program wrote past them is left out by both readers alike.
TEST_F(MaterialStorageTest, OffsetsAndLeadTimesShareOneBoundForTheSaveAndBothReaders)
{
    // The 120 years from 1980 to 2100 hold 30 leap days: 120 * 365 + 30 = 43830.
    const int edge = static_cast<int>(LargestDayCount);
    struct Case {
        int offset;
        int leadTime;
        const char* refusal;
    };
    // The first two cases sit on the edges with opposite signs and must pass; the other two go one
    // day past, each in one number, so that the refusal can name it.
    const std::vector<Case> cases = {
        {edge, -edge, nullptr},
        {-edge, edge, nullptr},
        {edge + 1, 0, "its offset in days 43831 lies outside -43830 to 43830"},
        {0, -edge - 1, "its lead time in days -43831 lies outside -43830 to 43830"},
    };
    MaterialPlan written(static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.offset);
        std::string failure;
        // Counted before the save, to show that a refused one adds no row.
        const unsigned rows = TableSize("PlanProjectActivityMaterial");
        EXPECT_EQ(written.Store(i, 1, c.offset, c.leadTime, failure), c.refusal == nullptr) << failure;
        if (!c.refusal) continue;
        EXPECT_EQ(failure, "The material \"Stone\" of the activity \"\" cannot be stored: " +
                               std::string(c.refusal) + ".");
        EXPECT_EQ(TableSize("PlanProjectActivityMaterial"), rows);
        // Written by another program all the same.
        RunSql(("INSERT INTO PlanProjectActivityMaterial (id, projectActivity, provider, offset, state, "
                "deliveryTimeSpan) VALUES (" +
                std::to_string(900 + i) + ", " + std::to_string(written.activities[i]->GetId()) + ", 0, " +
                std::to_string(c.offset) + ", 1, " + std::to_string(c.leadTime) + ")")
                   .c_str());
    }

    OpenedPlan open;
    std::vector<std::string> leftOut;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.offset);
        const int id = written.activities[i]->GetId();
        ProjectActivity<Time>* activity = open.Activity(id);
        ASSERT_NE(activity, nullptr);
        // The material is stored with state 1, so a highest state of 0 shows that the row was left
        // out.
        EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), c.refusal ? 0 : 1);
        EXPECT_EQ(StoredActivityMaterials(id).size(), c.refusal ? 0u : 1u);
        if (c.refusal)
            leftOut.push_back("PlanProjectActivityMaterial of activity " + std::to_string(id) + ": " +
                              c.refusal + ".");
    }
    std::vector<std::string> told;
    for (const LeftOutRow& row : open.leftOut.Rows())
        told.push_back(row.Line());
    // Each refused row is expected once and in the order of the cases, although both readers have
    // passed over it by now.
    EXPECT_EQ(told, leftOut);
}
