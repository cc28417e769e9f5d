/*
 * Stores projects and their activities, loads them again and checks the rows, the ids and the
 * model on the way. A load does not finish the activities: it leaves their task, period and size
 * in a registry shared by the loads, and MatchLoadedPlanActivities then ties them to the task rows
 * and empties it. A test that loads without matching therefore clears the registry itself. Save
 * runs the steps of a save in their required order, and StoredYearPlan builds the plans that most
 * tests start from.
 */
#include "../../core/ModelFixture.h"
#include "../CatalogueFixture.h"
#include "OdbcDataSource.h"

#include "db/framework/IdSequence.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/TableHelpers.h"
#include "db/plan-items/ActivityTables.h"
#include "db/projects/LoadedActivityRegistry.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectSaving.h"

#include <iterator>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// Runs table statements with failures of an existing schema let through.
class CreatingBroker : public SQLBroker
{
public:
    // While creating is set, an error is answered with 0 and so does not stop the statements that
    // follow; otherwise the base class decides.
    int Error(int code, const char* text) override { return creating ? 0 : SQLBroker::Error(code, text); }
    int creating = 1;
};

// Reads SQLite's own table of schema statements and gives an empty text for an unknown name. The
// name goes into the statement as it is, so it must hold no quote.
std::string StoredStatement(const std::string& name)
{
    auto rows = TextRows("SELECT sql FROM sqlite_master WHERE name = '" + name + "'");
    return rows.empty() ? std::string() : rows.front();
}

// A year plan with a stored task id, so activity rows can name it.
struct StoredYearPlan : YearPlan {
    // The activity rows name their task by this id, and a later plan finds its task again by the
    // same number.
    StoredYearPlan() { task->SetId(7); }

    Project<Time>* NewProject(const char* title)
    {
        auto* project = new Project<Time>(&plan, &plan.projects);
        project->TitleRef().Assign(title);
        plan.projects.Append(project);
        return project;
    }

    // An activity with one plan item per day of [from, to).
    ProjectActivity<Time>* NewActivity(Project<Time>& project, const Time& from, const Time& to,
                                       const char* title = "Work")
    {
        auto* activity = new ProjectActivity<Time>(&project);
        activity->TitleRef().Assign(title);
        project.AddActivity(activity);
        for (Time day = from; day < to; day.AddDays(1)) {
            // AddDays changes the time it is called on, so the end of the item needs a copy of its
            // own.
            Time next = day;
            next.AddDays(1);
            AddActivity(Period(day, next))->SetProjectActivity(activity);
        }
        return activity;
    }
};

// Takes one save from start to end. Rows to remove or shorten are dealt with first, then projects
// are written before activities, because an activity row holds the id of its project and a new
// project gets that id in its own save.
void Save(ProjectList<Time>& list)
{
    SequenceSave save;
    DeleteRemovedPlanActivitiesOfProjects(list);
    DeleteRemovedPlanProjects(list);
    UpdateDividedPlanActivities(list);
    DropDividedPlanActivities(list);
    // The deletions above have used these ids; left in place, they would be deleted again by the
    // next save.
    list.GetDeletedProjectIds().clear();
    list.GetDeletedProjectActivityIds().clear();
    SavePlanProjects(list, save.Counter());
    SavePlanProjectActivities(list, save.Counter());
    save.End();
}

// The condition is a whole WHERE clause, or an empty text for all rows.
std::vector<int> LoadedIds(const std::string& where)
{
    std::vector<int> ids;
    for (auto& row : IntRows("SELECT id FROM PlanProjectActivity " + where + " ORDER BY id", 1))
        ids.push_back(row[0]);
    return ids;
}

} // namespace

using ProjectStorageTest = CatalogueTest;

TEST_F(ProjectStorageTest, TableStatementsAreStoredWordForWord)
{
    // The comparison needs the statement text that SQLite keeps.
    if (TestsOnPostgreSql()) GTEST_SKIP() << "PostgreSQL keeps no statement text of its tables and indexes";
    CreatingBroker broker;
    CreatePlanActivityTables(broker);
    CreateTemplateActivityTables(broker);
    // The second run meets tables that exist already; CreatingBroker lets those errors through,
    // and the stored statements must stay as they were.
    CreatePlanActivityTables(broker);
    // Tabs and the gaps between the words count in the comparison, so a change of layout in the
    // statement fails here too.
    EXPECT_EQ(
        StoredStatement("PlanActivity"),
        "CREATE TABLE PlanActivity (id\t\t\t\tINTEGER,task\t\t\tINTEGER,fra\t\t\tDATETIME,til\t\t\tDATETIME,"
        "info\t\t\tINTEGER)");
    EXPECT_EQ(StoredStatement("TemplateActivityFrom"),
              "CREATE UNIQUE INDEX TemplateActivityFrom ON TemplateActivity (skabelon,fra,id)");
    EXPECT_FALSE(StoredStatement("PlanActivityResourceRequirementActivity").empty());
    EXPECT_FALSE(StoredStatement("TemplateActivityResourceRequirementId").empty());

    StoredYearPlan year;
    LoadPlanProjects(year.plan.GetActivitySchema(), year.plan.projects, year.window);
    EXPECT_EQ(
        StoredStatement("PlanProjectActivity"),
        "CREATE TABLE PlanProjectActivity (id           INTEGER,project      INTEGER,title        TEXT,site "
        "        TEXT,fra          DATETIME,til          DATETIME,sz           INTEGER,task         "
        "INTEGER,progressFrom DATETIME,progressTo   DATETIME,progress     INTEGER,progressDate "
        "DATETIME,fixed        INTEGER)");
    // The four upgrade columns were added once.
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM pragma_table_info('PlanProject')"), 8u);
}

TEST_F(ProjectStorageTest, NewProjectsAndActivitiesTakeTheNextIdsAndComeBack)
{
    {
        StoredYearPlan year;
        Project<Time>* project = year.NewProject("Bridge");
        project->SiteRef().Assign("North");
        // These days come on top of those that the plan items account for.
        project->SetExtraPlannedDays(3);
        // Two days and an empty title; the next activity has one day and a title that is too long.
        year.NewActivity(*project, Date(2024, 3, 4), Date(2024, 3, 6), "");
        year.NewActivity(*project, Date(2024, 4, 1), Date(2024, 4, 2), std::string(300, 'x').c_str());
        Save(year.plan.projects);
        ASSERT_GT(project->GetId(), 0);
        const int first = project->GetId();
        // Projects and activities draw on one counter, and the project is written first: with id n
        // for the project, the activities get n + 1 and n + 2.
        EXPECT_EQ(project->GetActivities().At(0)->GetId(), first + 1);
        EXPECT_EQ(project->GetActivities().At(1)->GetId(), first + 2);
        EXPECT_FALSE(project->IsDirty());
    }
    // An empty title is stored as one blank, and the 300 characters are cut to 254.
    EXPECT_EQ(TextRows("SELECT title FROM PlanProjectActivity ORDER BY id"),
              (std::vector<std::string>{" ", std::string(254, 'x')}));
    // Planned days are stored as the total: 3 own plus 3 items with 2 requirements each.
    EXPECT_EQ(IntRows("SELECT planneddays FROM PlanProject", 1), (std::vector<std::vector<int>>{{9}}));

    StoredYearPlan year;
    LoadPlanProjects(year.plan.GetActivitySchema(), year.plan.projects, year.window);
    ASSERT_EQ(year.plan.projects.Count(), 1u);
    Project<Time>* project = year.plan.projects.Front();
    EXPECT_STREQ(project->Title().Chars(), "Bridge");
    EXPECT_STREQ(project->Site(), "North");
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    // A reference to the shared registry, so it shows the entries while they wait and the empty
    // state after the match.
    auto& registry = LoadedActivityRegistry<Time>();
    ASSERT_EQ(registry.size(), 2u);
    const auto& entry = registry.begin()->second;
    EXPECT_EQ(entry.task, 7);
    // The size is the number of days worked, the 4th and the 5th; the end on 6 March is not part
    // of it.
    EXPECT_EQ(entry.size, 2);
    EXPECT_EQ(entry.start, Date(2024, 3, 4));
    EXPECT_EQ(entry.end, Date(2024, 3, 6));
    // Spans both activities, from the start of the first to the end of the second.
    EXPECT_EQ(project->GetPeriod(), Period(Date(2024, 3, 4), Date(2024, 4, 2)));
    EXPECT_FALSE(project->IsDirty());

    std::vector<std::pair<int, int>> wrapped;
    // Stands in for the step that wraps plan items into a loaded activity, and notes what the
    // match hands it. It reads the first key of the registry while the match is running, so the
    // entries must still be there at that point.
    SetLoadedActivityWrapper(LoadedActivityWrapper<Time>([&](ProjectActivity<Time>& activity,
                                                             PlanSchemaRow<Task, Resource, Time>& row,
                                                             const Range<Day<Time>>& days, int workingDays) {
        EXPECT_EQ(&row, year.taskRow);
        EXPECT_EQ(days.From(), Day<Time>(activity.GetId() == registry.begin()->first ? Date(2024, 3, 4)
                                                                                     : Date(2024, 4, 1)));
        wrapped.emplace_back(activity.GetId(), workingDays);
    }));
    // Read before the match, which leaves the registry empty.
    const int firstId = registry.begin()->first;
    MatchLoadedPlanActivities(year.plan.GetActivitySchema());
    // The wrapper refers to local variables of this test and must be gone before they are.
    SetLoadedActivityWrapper(LoadedActivityWrapper<Time>());
    EXPECT_EQ(wrapped, (std::vector<std::pair<int, int>>{{firstId, 2}, {firstId + 1, 1}}));
    EXPECT_TRUE(registry.empty());
}

// An empty title or site is written as one blank; reopened, the activity has the texts it was saved
// with.
TEST_F(ProjectStorageTest, AnActivityReopensWithTheTitleAndSiteItWasSavedWith)
{
    struct Case {
        const char* title;
        const char* site;
    };
    // Each text is left empty alone and together with the other, so that a mix-up of title and
    // site shows as well.
    const Case cases[] = {{"", ""}, {"Beams", ""}, {"", "North"}, {"Beams", "North"}};
    {
        StoredYearPlan year;
        Project<Time>* project = year.NewProject("Bridge");
        // Each activity gets a day of its own, from 4 to 7 March.
        int day = 4;
        for (const Case& c : cases) {
            ProjectActivity<Time>* activity =
                year.NewActivity(*project, Date(2024, 3, day), Date(2024, 3, day + 1), c.title);
            activity->SiteRef().Assign(c.site);
            ++day;
        }
        Save(year.plan.projects);
    }
    StoredYearPlan year;
    LoadPlanProjects(year.plan.GetActivitySchema(), year.plan.projects, year.window);
    ASSERT_EQ(year.plan.projects.Count(), 1u);
    const auto& activities = year.plan.projects.Front()->GetActivities();
    ASSERT_EQ(activities.Count(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Relies on the activities loading in the order they were saved, which lets index i stand
        // for case i.
        EXPECT_STREQ(activities.At(i)->Title(), cases[i].title);
        EXPECT_STREQ(activities.At(i)->Site(), cases[i].site);
    }
    // Nothing matched these entries to plan items, and they would otherwise still be there for the
    // next load.
    LoadedActivityRegistry<Time>().clear();
}

TEST_F(ProjectStorageTest, PeriodBoundsAreStrictAndEmptyProjectsAlwaysLoad)
{
    {
        StoredYearPlan year;
        Project<Time>* inside = year.NewProject("Inside");
        year.NewActivity(*inside, Date(2024, 1, 10), Date(2024, 1, 12));
        Project<Time>* before = year.NewProject("Before");
        year.NewActivity(*before, Date(2024, 1, 2), Date(2024, 1, 5));
        Project<Time>* after = year.NewProject("After");
        year.NewActivity(*after, Date(2024, 2, 1), Date(2024, 2, 3));
        // A project without activities has no dates to compare with a period, so it must be found
        // by each of them.
        year.NewProject("Empty");
        Save(year.plan.projects);
    }
    struct Case {
        Range<Time> period;
        std::vector<std::string> titles;
    };
    // The second period is one day wider at either end than the first, and that alone brings in
    // the activities that merely touched the bounds.
    const Case cases[] = {
        // The "before" activity ends at the period's first midnight, "after" starts at its end.
        {Period(Date(2024, 1, 5), Date(2024, 2, 1)), {"Inside", "Empty"}},
        {Period(Date(2024, 1, 4), Date(2024, 2, 2)), {"Inside", "Before", "After", "Empty"}},
        {Period(Date(2024, 3, 1), Date(2024, 4, 1)), {"Empty"}},
    };
    for (const Case& c : cases) {
        StoredYearPlan year;
        LoadPlanProjects(year.plan.GetActivitySchema(), year.plan.projects, c.period);
        std::vector<std::string> titles;
        for (const Project<Time>* project : year.plan.projects)
            titles.emplace_back(project->Title().Chars());
        std::sort(titles.begin(), titles.end());
        std::vector<std::string> expected = c.titles;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(titles, expected);
        // Each round loads without matching, so its entries are removed before the next one loads.
        LoadedActivityRegistry<Time>().clear();
    }
}

TEST_F(ProjectStorageTest, LoadByIdAddsOnlyAMissingProject)
{
    int id = 0;
    {
        StoredYearPlan year;
        year.NewProject("One");
        Save(year.plan.projects);
        id = year.plan.projects.Front()->GetId();
    }
    StoredYearPlan year;
    // The result tells whether a project was added: 1 for the first load, then 0 for one already
    // in the list and 0 for an id that has no row.
    EXPECT_EQ(LoadPlanProjectById(year.plan.GetActivitySchema(), year.plan.projects, id), 1);
    EXPECT_EQ(LoadPlanProjectById(year.plan.GetActivitySchema(), year.plan.projects, id), 0);
    EXPECT_EQ(LoadPlanProjectById(year.plan.GetActivitySchema(), year.plan.projects, id + 50), 0);
    EXPECT_EQ(year.plan.projects.Count(), 1u);
}

TEST_F(ProjectStorageTest, AnActivityWhoseTaskHasNoRowLeavesTheModelButKeepsItsRow)
{
    {
        StoredYearPlan year;
        year.NewActivity(*year.NewProject("P"), Date(2024, 5, 1), Date(2024, 5, 3));
        Save(year.plan.projects);
    }
    StoredYearPlan year;
    // The stored row names task 7, so the match finds no row for it in this plan.
    year.task->SetId(8);
    LoadPlanProjects(year.plan.GetActivitySchema(), year.plan.projects, year.window);
    MatchLoadedPlanActivities(year.plan.GetActivitySchema());
    Project<Time>* project = year.plan.projects.Front();
    EXPECT_TRUE(project->GetActivities().IsEmpty());
    // Dropping the activity from the model must not count as deleting it; an id in this list would
    // make the save below remove the row.
    EXPECT_TRUE(year.plan.projects.GetDeletedProjectActivityIds().empty());
    Save(year.plan.projects);
    EXPECT_EQ(TableSize("PlanProjectActivity"), 1u);
}

TEST_F(ProjectStorageTest, DeductedPlannedDaysLeaveTheRemainder)
{
    struct Case {
        int stored;
        int expected;
    };
    // The activity has two items with two requirements each, so four days are deducted: 10 leaves
    // 6, 4 leaves 0, and 3 stops at 0 instead of going to -1.
    for (const Case c : {Case{10, 6}, Case{4, 0}, Case{3, 0}}) {
        StoredYearPlan year;
        Project<Time>* project = year.NewProject("P");
        project->SetExtraPlannedDays(c.stored);
        year.NewActivity(*project, Date(2024, 5, 1), Date(2024, 5, 3));
        DeductPlannedActivityDays(year.plan.projects);
        EXPECT_EQ(project->GetExtraPlannedDays(), c.expected) << c.stored;
    }
}

TEST_F(ProjectStorageTest, RemovedAndDividedActivitiesAreRewritten)
{
    // The ids outlive the first plan, and the second is built by hand with them.
    int kept = 0, doomed = 0, project = 0;
    {
        StoredYearPlan year;
        Project<Time>* p = year.NewProject("P");
        year.NewActivity(*p, Date(2024, 5, 1), Date(2024, 5, 3));
        year.NewActivity(*p, Date(2024, 6, 1), Date(2024, 6, 3));
        year.NewActivity(*p, Date(2024, 7, 1), Date(2024, 7, 3));
        Save(year.plan.projects);
        project = p->GetId();
        kept = p->GetActivities().At(1)->GetId();
        doomed = p->GetActivities().At(2)->GetId();
    }
    // A later plan period: one divided activity kept its part before 1 June 12:00 (so the first
    // whole day is 2 June), of two working days; another's own range does not lie before the period.
    Range<Time> window{Date(2024, 6, 1, 12), Date(2024, 12, 31)};
    ModelPlan<Time> plan{&window, window};
    // Takes the id of the stored project, so the save updates that project's row.
    auto* p = new Project<Time>(&plan, &plan.projects, project, "", "P", "", 0, 0, 0, 0);
    plan.projects.Append(p);
    auto keptPart = std::make_unique<ProjectActivity<Time>>(p, kept, "", "", Time(), Time(), 0, Time(), 0);
    // Cut at 2 June, the range keeps 30 May to 1 June. Those are a Thursday, a Friday and a
    // Saturday, and the size of 2 counts the first two.
    keptPart->PeriodRef() = Range<Day<Time>>(Day<Time>(Date(2024, 5, 30)), Day<Time>(Date(2024, 6, 3)));
    auto lost = std::make_unique<ProjectActivity<Time>>(p, doomed, "", "", Time(), Time(), 0, Time(), 0);
    // Starts on the first whole day of the period, so nothing of it lies before and its row is to
    // go.
    lost->PeriodRef() = Range<Day<Time>>(Day<Time>(Date(2024, 6, 2)), Day<Time>(Date(2024, 6, 5)));
    p->HandOverActivity(std::move(keptPart));
    p->HandOverActivity(std::move(lost));
    // The activities got consecutive ids, so this is the first of the three, removed in the
    // ordinary way.
    plan.projects.GetDeletedProjectActivityIds().push_back(kept - 1);
    Save(plan.projects);
    EXPECT_TRUE(plan.projects.GetHandedOverActivities().IsEmpty());
    EXPECT_TRUE(plan.projects.GetDeletedProjectActivityIds().empty());
    // One id was deleted through the list and one dropped as divided, which leaves the shortened
    // activity alone.
    EXPECT_EQ(LoadedIds(""), (std::vector<int>{kept}));
    EXPECT_EQ(TextRows("SELECT fra || '/' || til || '/' || sz FROM PlanProjectActivity"),
              (std::vector<std::string>{"2024-05-30 00:00:00/2024-06-02 00:00:00/2"}));
}

TEST_F(ProjectStorageTest, TemplateProjectRowIsInsertedThenUpdated)
{
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    auto team = WorkTeam(1);
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto& tasks = plan.GetActivitySchema().GetStructure();
    auto* task = new Task(&tasks, tasks, 9, team.get());
    tasks.Append(task);
    // Makes the rows for the tasks added so far, so it has to follow the Append; the Front below
    // would find no row without it.
    plan.GetActivitySchema().CreateRows();
    auto* project = new Project<TimeSpan>(&plan, &plan.projects, 41, "", "Template", "", 0, 0, 2, 0);
    plan.projects.Append(project);
    auto* activity = new ProjectActivity<TimeSpan>(project);
    project->AddActivity(activity);
    auto* row = plan.GetActivitySchema().Front();
    auto* item = new PlanItem<Task, Resource, TimeSpan>(row, Range<TimeSpan>(Days(3), Days(4)),
                                                        task->GetTypeEntries());
    // The key must be the item's own start, here day 3.
    row->Insert(item->GetPeriod().From(), item);
    item->SetProjectActivity(activity);

    SaveTemplateProject(plan.projects, 41);
    project->TitleRef().Assign("Renamed");
    // The second save has to find row 41 and change it: the query then gives one title, the new
    // one, and not two rows.
    SaveTemplateProject(plan.projects, 41);
    EXPECT_EQ(TextRows("SELECT title FROM TemplateProject WHERE id = 41"),
              (std::vector<std::string>{"Renamed"}));
    unsigned counter = 100;
    SaveTemplateProjectActivities(plan.projects, counter);
    // The counter is raised before it is used, so 100 gives 101.
    EXPECT_EQ(activity->GetId(), 101);
    // A template's time spans are stored as dates counted from 1 January 1990: day 3 becomes 4
    // January and day 4 becomes 5 January. The progress start was not set and is written as 1
    // January 1980.
    EXPECT_EQ(TextRows("SELECT fra || '/' || til || '/' || progressFrom FROM TemplateProjectActivity"),
              (std::vector<std::string>{"1990-01-04 00:00:00/1990-01-05 00:00:00/1980-01-01 00:00:00"}));

    ModelPlan<TimeSpan> loaded{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    LoadTemplateProjects(loaded.GetActivitySchema(), loaded.projects, 41);
    ASSERT_EQ(loaded.projects.Count(), 1u);
    EXPECT_EQ(loaded.projects.Front()->GetActivities().Count(), 1u);
    // A missing entry makes at() throw and so fails the test; 101 is the id given by the save
    // above.
    const auto& entry = LoadedActivityRegistry<TimeSpan>().at(101);
    // The stored 4 January 1990 is turned back into a span of three days.
    EXPECT_EQ(entry.start, Days(3));
    EXPECT_EQ(entry.task, 9);
    // Templates have a registry of their own, separate from that of the dated plans, and it too is
    // left filled when no match follows.
    LoadedActivityRegistry<TimeSpan>().clear();
}
