/*
 * Puts the plan save through failing statements, a killed process, a worker thread writing in the
 * middle of it, and an activity that lies on no row, and checks what the database and the model
 * hold afterwards. The fixture builds and saves a plan once and copies the closed database;
 * OpenChanged puts that copy back and repeats the same changes, so each round starts alike. Plans
 * are compared as lists of text lines. The crash test runs this program again as a child, which
 * shares the fixture but skips the build and works in the parent's data folder.
 */
#include "EngineSql.h"
#include "KilledChild.h"
#include "MarkDirty.h"
#include "SaveFaultFixture.h"
#include "SavedStateDump.h"

#include "../core/ModelFixture.h"

#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/StructureRemoveResourceCommand.h"
#include "commands/structure/StructureRemoveTaskCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/WorkSheet.h"
#include "core/projects/MaterialRecord.h"
#include "db/framework/IdSequence.h"
#include "db/framework/SQLBroker.h"
#include "db/plan/PlanRegister.h"
#include "db/plan/WorkSheetStorage.h"
#include "platform/broker/Connection.h"
#include "platform/broker/StatementFault.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using model_fixture::Date;
using model_fixture::Days;

namespace
{

using Lines = std::vector<std::string>;

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold
    // for a non-ASCII byte, hence the cast to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A stored plan over two weeks of March 2024 holding every kind of object a save writes, and
// one set of changes to it: removed task, employee and activity, new and changed rows, pairs,
// constraints, decision points, notes, materials, requirements and a not-available period.
class PlanSaveFaultTest : public SaveFaultTest
{
protected:
    void SetUp() override
    {
        SaveFaultTest::SetUp();
        InstallSchemaCommands();
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        bo = new Person(6, "Bo", "BO", 0);
        PersonList->Insert(Row<Person>(6, 2), bo);
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        // The child stops here because the parent's database already holds the built plan. It has
        // inserted its own plan record first, since row must carry the id under which Open finds
        // the plan in the parent's database.
        if (KillAt()) return;
        ActualPlan& plan = Open();
        Build(plan);
        ASSERT_TRUE(SaveOpenPlan());
        WorkSheetList sheets;
        // The sheet refers to an activity and an employee of the plan, so it is saved after the
        // plan itself has been stored.
        sheets.push_back(std::make_unique<WorkSheet>(plan.GetProjectList().Front()->GetActivities().Front(),
                                                     plan.GetDutySchema().GetStructure().Front(), 0,
                                                     Date(2024, 3, 5, 8), Date(2024, 3, 5, 16),
                                                     TimeSpan(0, 8, 0, 0)));
        SaveWorkSheets(sheets);
        // The plan is closed before Take, which closes the connection to read the file. The copy
        // therefore holds the plan and its work sheet, but none of the edits that Change makes.
        ClosePlan();
        stored.Take();
    }

    // In a child process of the crash test: the statement at which it ends itself.
    static unsigned KillAt() { return KillAtStatement(); }

    // Runs this test program as a child that opens the stored plan of this test's data folder,
    // makes the changes and saves, ending itself at statement n. True when it was ended so.
    static bool SaveInAChildKilledAt(unsigned n)
    {
        // The text must match the suite and name of the child test below; if either is renamed,
        // this has to follow.
        return RunChildKilledAt("PlanSaveFaultTest.ChildSavesUntilItIsKilled", n);
    }

    ActualPlan& Open()
    {
        OpenPlan(*row);
        return *GetActualPlan();
    }

    // The stored plan, opened again from the copy, with the changes made.
    ActualPlan& OpenChanged()
    {
        // The plan is closed before Put closes the connection and replaces the file beneath it.
        // Change then works on newly loaded objects, so a caller must use the reference returned
        // here and not one from an earlier round.
        ClosePlan();
        stored.Put();
        ActualPlan& plan = Open();
        Change(plan);
        return plan;
    }

    static Lines Model(ActualPlan& plan) { return saved_state::Dump(plan, &plan.GetProjectList()); }

    Task* NewTask(ActualPlan& plan, Task* parent, const Range<Time>& period)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, team, period);
        // With a parent the task becomes its child, otherwise a top-level task. The order of calls
        // matters, because Leaf and Change find the top-level tasks by position.
        if (parent)
            parent->AddChild(task);
        else
            tasks.Append(task);
        return task;
    }

    // Leaf 0 is the child of A, leaf 1 the child of B.
    static Task* Leaf(ActualPlan& plan, int index)
    {
        // The index must be 0 or 1: task E, at position 2, is given no child, so there would be no
        // front element to take.
        return plan.GetActivitySchema()
            .GetStructure()
            .At(static_cast<std::size_t>(index))
            ->GetChildren()
            .Front();
    }

    // Adds the activity to the project and gives it one bar from 8 to 16 for each day, on the row
    // of the given leaf. Days {5, 6} thus make two plan items, on 5 and 6 March. The row must
    // already exist.
    ProjectActivity<Time>* AddActivity(ActualPlan& plan, Project<Time>& project, int leaf, const char* title,
                                       std::initializer_list<int> days)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        activity->TitleRef().AssignChars(title);
        project.AddActivity(activity);
        auto* taskRow = plan.GetActivitySchema().FindRow(Leaf(plan, leaf));
        for (int d : days) {
            const Range<Time> period(Date(2024, 3, d, 8), Date(2024, 3, d, 16));
            auto* item =
                new PlanItem<Task, Resource, Time>(taskRow, period, taskRow->GetItem()->GetTypeEntries());
            // Items are keyed by their start. The days used in this file keep the starts within a
            // row distinct: leaf 1, for example, gets 7 and 12 from Build and 13 and 14 from
            // Change.
            taskRow->Insert(period.From(), item).reset();
            item->SetProjectActivity(activity);
        }
        return activity;
    }

    PlanItem<Resource, Task, Time>* AddDuty(ActualPlan& plan, int day)
    {
        // The front row is Anna's, because Build appends her first and Change removes the resource
        // behind her. The duty takes its requirements from anna, so the two have to agree.
        auto* dutyRow = plan.GetDutySchema().Front();
        const Range<Time> shift(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, shift, anna->GetRequirements());
        dutyRow->Insert(shift.From(), duty).reset();
        return duty;
    }

    static PlanItem<Task, Resource, Time>* FirstItem(ProjectActivity<Time>& activity)
    {
        // The activity must have at least one plan item, as an empty collection has no first
        // element to read. Spare and Rail have exactly one each, so releasing it leaves them
        // without any.
        return activity.PlanItemsRef().begin()->second;
    }

    static void Pair(PlanItem<Task, Resource, Time>& item, PlanItem<Resource, Task, Time>& duty, int day,
                     int from, int to)
    {
        // Joins the first requirement on each side. The hours must lie within both the bar and the
        // duty, which run from 8 to 16: Deck is paired from 10 to 14 on 5 March, Bore from 8 to 12
        // on 13 March.
        model_fixture::Pair(*item.GetRequirements().Front(), *duty.GetRequirements().Front(),
                            Range<Time>(Date(2024, 3, day, from), Date(2024, 3, day, to)));
    }

    // Tasks A (with C) and B (with D), and E reaching back before the plan; Anna and Bo; the
    // project Bridge with Deck, Rail and Spare, a constraint, a decision point, notes, a material
    // and a requirement; a duty of Anna paired with Deck; a work sheet.
    void Build(ActualPlan& plan)
    {
        const Range<Time> period = row->period;
        Task* a = NewTask(plan, nullptr, period);
        Task* b = NewTask(plan, nullptr, period);
        // E runs from January to December, past the plan's period of 4 to 18 March at both ends.
        // When Change removes it, it is therefore expected among the retired tasks to rewrite,
        // while Bo, who covers just the period, is expected among the resources to delete.
        NewTask(plan, nullptr, Range<Time>(Date(2024, 1, 1), Date(2024, 12, 31)));
        NewTask(plan, a, period);
        NewTask(plan, b, period);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        a->GetPlanPeriods()
            .Insert(Date(2024, 3, 11), new PlanPeriode(a, tasks, Date(2024, 3, 11), Date(2024, 3, 12)))
            .reset();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, anna, resources, period));
        resources.Append(new Resource(&resources, bo, resources, period));
        // The rows are created once the tasks and resources are in place, and before the first
        // activity: AddActivity looks up the row of a leaf, and AddDuty takes the first duty row.
        plan.GetActivitySchema().CreateRows();
        plan.GetDutySchema().CreateRows();

        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars("Bridge");
        plan.GetProjectList().Append(project);
        auto* deck = AddActivity(plan, *project, 0, "Deck", {5, 6});
        auto* rail = AddActivity(plan, *project, 1, "Rail", {7});
        AddActivity(plan, *project, 1, "Spare", {12});
        deck->NotesRef().SetText("Bring cranes");
        MarkChain(deck->NotesRef());
        auto material = std::make_unique<MaterialRecord>();
        material->state = 2;
        deck->MaterialsRef().push_back(std::move(material));
        deck->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Welder"));
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, deck, rail, 0, 2));
        rail->SetAbsoluteConstraint(
            new AbsoluteConstraint<Time>(0, rail, Date(2024, 3, 6), Date(2024, 3, 9)));
        auto* point = new DecisionPoint<Time>(
            0, deck, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(3)), Day<TimeSpan>(Days(1))));
        point->TextRef().AssignChars("Order steel");
        deck->DecisionPointsRef().Append(point);
        Pair(*FirstItem(*deck), *AddDuty(plan, 5), 5, 10, 14);
        // The objects above were put into the model directly and not through commands, so they are
        // marked for the save by hand.
        MarkEverything(plan);
        plan.SetFlag(1);
    }

    // The changes of the save under test.
    void Change(ActualPlan& plan)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto& resources = plan.GetDutySchema().GetStructure();
        // A failed ASSERT returns from this function alone. The caller carries on with the plan,
        // but the recorded failure ends the loop of FailEveryStatement before its next round.
        ASSERT_EQ(tasks.Count(), 3u);
        ASSERT_EQ(resources.Count(), 2u);
        Task* b = tasks.At(1);
        DoCommand(new StructureRemoveTaskCommand(&tasks, tasks.At(2)));
        DoCommand(new StructureRemoveResourceCommand(&resources, resources.At(1)));
        // With the undo steps dropped, both removals must stand in their retired lists. That way
        // the save under test has a task to rewrite and a resource to delete.
        GetUndoRegistry().Clear(&plan);
        ASSERT_EQ(tasks.GetRetiredToRewrite().Count(), 1u);
        ASSERT_EQ(resources.GetRetiredToDelete().Count(), 1u);
        b->GetPlanPeriods()
            .Insert(Date(2024, 3, 13), new PlanPeriode(b, tasks, Date(2024, 3, 13), Date(2024, 3, 14)))
            .reset();

        Project<Time>* bridge = plan.GetProjectList().Front();
        ProjectActivity<Time>* deck = bridge->GetActivities().At(0);
        ProjectActivity<Time>* rail = bridge->GetActivities().At(1);
        ProjectActivity<Time>* spare = bridge->GetActivities().At(2);
        // The bar stays on its row without an activity. It is released first because the next line
        // destroys the activity it points to.
        FirstItem(*spare)->ReleaseProjectActivity();
        bridge->RemoveActivity(spare).reset();
        deck->TitleRef().AssignChars("Deck west");
        deck->SetFlag(1);
        deck->NotesRef().SetText("Bring two cranes");
        MarkChain(deck->NotesRef());
        deck->DecisionPointsRef().Front()->TextRef().AssignChars("Order more steel");
        deck->DecisionPointsRef().Front()->SetFlag(1);
        // The move leaves a null pointer in slot 0, which clear() then drops. The stored
        // requirement itself lives on in the removed list, where the save can find it.
        deck->RemovedRequirementsRef().push_back(std::move(deck->RequirementsRef()[0]));
        deck->RequirementsRef().clear();
        rail->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Fitter"));
        rail->GetAbsoluteConstraint()->SetFlag(1);
        bridge->GetRelativeConstraints().Front()->SetFlag(1);

        auto* tunnel = new Project<Time>(&plan, &plan.GetProjectList());
        tunnel->TitleRef().AssignChars("Tunnel");
        plan.GetProjectList().Append(tunnel);
        auto* bore = AddActivity(plan, *tunnel, 1, "Bore", {13, 14});
        auto* line = AddActivity(plan, *tunnel, 0, "Line", {15});
        tunnel->AddRelativeConstraint(new RelativeConstraint<Time>(0, bore, line, 1, 3));
        bore->NotesRef().SetText("Wet");
        MarkChain(bore->NotesRef());
        auto material = std::make_unique<MaterialRecord>();
        material->state = 1;
        bore->MaterialsRef().push_back(std::move(material));
        Pair(*FirstItem(*bore), *AddDuty(plan, 13), 13, 8, 12);
        MarkEverything(plan);
        plan.SetFlag(1);
    }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    Person* bo = nullptr;
    std::unique_ptr<PlanID> row;
};

} // namespace

TEST_F(PlanSaveFaultTest, AFailureAtAnyStatementOfAPlanSaveLosesNothingAndTheRetryWritesEverything)
{
    ActualPlan* plan = nullptr;
    Lines saved;
    // The plan pointer is captured by reference because the first function reloads the plan in
    // each round; the dump must read the objects of that round. The second function reports
    // whether the save succeeded.
    const unsigned statements = FailEveryStatement(
        {[&] { plan = &OpenChanged(); }, [] { return SaveOpenPlan(); }, [&] { return Model(*plan); }}, saved);
    RecordProperty("statements", static_cast<int>(statements));
    // A lower bound on the count shows that the save really had many kinds of rows to write, so
    // that failing each statement means something.
    EXPECT_GT(statements, 50u);
    ClosePlan();
    // The database now holds what the last retry wrote. Reading it back shows that the saved model
    // survives a reload and not just a comparison in memory.
    EXPECT_EQ(Model(Open()), saved) << "the reopened plan is the saved model";
}

// The child of the crash test: saves the changed plan in the parent's data folder and ends
// itself with SIGKILL at the statement it was given.
TEST_F(PlanSaveFaultTest, ChildSavesUntilItIsKilled)
{
    if (!KillAt()) GTEST_SKIP() << "runs only as the child of the crash test";
    // The child first leaves the database that its own SetUp opened. The folder has to be switched
    // while no connection is open, so that the next Open reaches the parent's file.
    ClosePlan();
    GetODBCConnection()->Close();
    UseParentDataFolder();
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
    ActualPlan& plan = Open();
    Change(plan);
    // Armed after the changes, so that counting starts with the first statement of the save. The
    // parent counts from the same place, which makes statement n the same one in both processes.
    ArmStatementFault(KillAt(), StatementFaultAction::Kill);
    SaveOpenPlan();
}

TEST_F(PlanSaveFaultTest, ASaveKilledAtAnyStatementLeavesTheOldPlanOrTheNewNeverAMix)
{
    // In a child SetUp returns before the copy is taken, so there would be nothing to put back.
    if (KillAt()) GTEST_SKIP();
    stored.Put();
    const Lines before = Model(Open());
    ActualPlan& changed = OpenChanged();
    ArmStatementFault(0);
    ASSERT_TRUE(SaveOpenPlan());
    const unsigned statements = CountedStatements();
    DisarmStatementFault();
    (void)changed;
    ClosePlan();
    const Lines after = Model(Open());
    // If the two dumps were equal, the comparisons below could not tell an old plan from a new
    // one.
    ASSERT_NE(before, after);

    // Spread over the whole save: its first statement, its writes, its commit, and past it.
    const unsigned points[] = {
        1, 2, statements / 4, statements / 2, 3 * statements / 4, statements - 1, statements, statements + 1};
    // With 60 statements, for instance, the points would be 1, 2, 15, 30, 45, 59, 60 and 61. The
    // first seven must end the child; at 61 the save finishes first and the child ends normally.
    for (unsigned n : points) {
        SCOPED_TRACE("killed at statement " + std::to_string(n) + " of " + std::to_string(statements));
        ClosePlan();
        stored.Put();
        // Put has just opened the connection again. It is closed here so that the parent does not
        // hold the file while the child writes to it.
        GetODBCConnection()->Close();
        const bool killed = SaveInAChildKilledAt(n);
        EXPECT_EQ(killed, n <= statements);
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
        EXPECT_EQ(TextRows("PRAGMA integrity_check"), Lines{"ok"});
        const Lines reopened = Model(Open());
        EXPECT_TRUE(reopened == before || reopened == after) << ::testing::PrintToString(reopened);
        // The kill at the last statement must still show the old plan, since the child ends before
        // that statement takes effect. Only the point past the end may show the new one.
        EXPECT_EQ(reopened == after, n > statements) << "only a committed save is seen";
    }
}

TEST_F(PlanSaveFaultTest, AWorkerInsideAFailingSaveKeepsItsRowAndItsIdIsNeverHandedOutAgain)
{
    if (KillAt()) GTEST_SKIP();
    OpenChanged();
    // The table is made after OpenChanged, because putting the copy back would wipe it out.
    RunSql("CREATE TABLE ServiceNote (id INTEGER)");
    std::atomic<bool> done{false};
    std::atomic<unsigned> workerId{0};
    std::optional<std::thread> worker;
    // Inside the save's transaction, a service writes a row and then takes an id for a project of
    // its own; the save goes on and fails at its next statement.
    ArmStatementStep(2, [&] {
        // This runs on the saving thread at the save's second statement. The worker is kept
        // outside the callback so that it can be joined after the save has returned.
        worker.emplace([&] {
            RunSql("INSERT INTO ServiceNote VALUES (1)");
            workerId = NextSequenceNumber();
            RunSql("INSERT INTO PlanProject (id, title, site, color) VALUES (" + std::to_string(workerId) +
                   ", 'Service', '', 0)");
            done = true;
        });
        // Waiting for done alone could last for ever: the worker may be blocked on the connection
        // or the id sequence while this thread is inside the save. Seeing it blocked is therefore
        // enough to go on.
        while (!done && GetODBCConnection()->WaitingThreads() == 0 && ThreadsWaitingForSequence() == 0)
            std::this_thread::yield();
        // Armed only now, so that statements the worker has already run do not use up the fault
        // meant for the save.
        ArmStatementFault(1);
    });
    EXPECT_FALSE(SaveOpenPlan());
    DisarmStatementFault();
    ASSERT_TRUE(worker);
    // The worker may have been held up until the save gave way, so its rows and its id are read
    // only after the join. Destroying a thread that is still joinable would also end the program.
    worker->join();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(TextRows("SELECT 'note ' || id FROM ServiceNote"), Lines{"note 1"})
        << "the worker's row is kept";
    const std::string id = std::to_string(workerId);
    EXPECT_EQ(TextRows("SELECT title FROM PlanProject WHERE id = " + id), Lines{"Service"});

    ASSERT_TRUE(SaveOpenPlan());
    // Every table whose rows take ids from the sequence holds the worker's id once.
    unsigned holders = 0;
    for (const std::string& table : TextRows(EngineSql::TableNames())) {
        const std::string name = Lower(table);
        // A position of 0 from rfind means that the name starts with "plan". PlanProject is thus
        // examined, TaskNotDisp is passed over, and planid is left out although its prefix fits.
        if ((name.rfind("plan", 0) != 0 && name != "worksheet") || name == "planid") continue;
        bool numbered = false;
        for (const std::string& column : TextRows(EngineSql::ColumnNames(table)))
            numbered = numbered || Lower(column) == "id";
        if (numbered)
            holders += static_cast<unsigned>(
                std::stoul(TextRows("SELECT COUNT(*) FROM " + table + " WHERE id = " + id).front()));
    }
    // The one holder is the worker's own project row. A second would mean that the retry had given
    // the same id to a row of the plan.
    EXPECT_EQ(holders, 1u);
    EXPECT_EQ(messages.size(), 1u);
}

// A save meeting activities on no row fails, naming one, and stores none of them nor any of their
// dependents; once they have bars the next save writes everything.
TEST_F(PlanSaveFaultTest, AnActivityWithoutARowFailsTheSaveWithItsDependentsUntilItIsWritten)
{
    if (KillAt()) GTEST_SKIP();
    stored.Put();
    ActualPlan& plan = Open();
    Project<Time>* bridge = plan.GetProjectList().Front();
    ProjectActivity<Time>* deck = bridge->GetActivities().At(0);
    ProjectActivity<Time>* rail = bridge->GetActivities().At(1);
    // The id is kept as a number because the stored title is looked up by it after the saves.
    const int railId = rail->GetId();
    // A new activity without plan items, with one dependent of every kind.
    auto* late = new ProjectActivity<Time>(bridge);
    late->TitleRef().AssignChars("Late");
    bridge->AddActivity(late);
    late->NotesRef().SetText("Later");
    MarkChain(late->NotesRef());
    late->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, late, Date(2024, 3, 8), Date(2024, 3, 10)));
    auto* point = new DecisionPoint<Time>(
        0, late, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(2)), Day<TimeSpan>(Days(1))));
    point->TextRef().AssignChars("Ask");
    late->DecisionPointsRef().Append(point);
    late->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Driver"));
    late->MaterialsRef().push_back(std::make_unique<MaterialRecord>());
    bridge->AddRelativeConstraint(new RelativeConstraint<Time>(0, deck, late, 0, 1));
    // A stored activity that loses its only plan item and is renamed.
    FirstItem(*rail)->ReleaseProjectActivity();
    rail->TitleRef().AssignChars("Rail north");
    rail->SetFlag(1);
    MarkEverything(plan);
    plan.SetFlag(1);

    const std::vector<std::string> before = DatabaseContent();
    EXPECT_FALSE(SaveOpenPlan());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("lies on no task row and cannot be stored"), std::string::npos) << messages[0];
    EXPECT_EQ(DatabaseContent(), before);
    messages.clear();
    // The zero ids and the remaining marks show that the failed save did not count these objects
    // as stored, so the next save still has them to write.
    EXPECT_EQ(late->GetId(), 0);
    EXPECT_TRUE(late->IsDirty());
    EXPECT_TRUE(late->NotesRef().IsDirty());
    EXPECT_EQ(late->GetAbsoluteConstraint()->GetId(), 0);
    EXPECT_EQ(point->GetId(), 0);
    EXPECT_EQ(late->RequirementsRef()[0]->GetId(), 0u);
    EXPECT_EQ(late->MaterialsRef().size(), 1u);
    EXPECT_EQ(bridge->GetRelativeConstraints().At(1)->GetId(), 0);
    EXPECT_TRUE(rail->IsDirty()) << "its change is not written";
    // A dependent written before its activity had an id would refer to activity 0, so each query
    // must come back empty.
    for (const char* orphan :
         {"SELECT id FROM PlanAbsoluteConstraint WHERE activity = 0",
          "SELECT id FROM PlanDecisionPoint WHERE activity = 0",
          "SELECT activity FROM ProjectActivityNotes WHERE activity = 0",
          "SELECT Id FROM PlanProjectActivityResourceRequirement WHERE ProjectActivity = 0",
          "SELECT id FROM PlanProjectActivityMaterial WHERE projectActivity = 0",
          "SELECT id FROM PlanRelativeConstraint WHERE lhs = 0 OR rhs = 0"})
        EXPECT_TRUE(TextRows(orphan).empty()) << orphan;

    // Both get plan items; the next save writes them and everything that waited.
    auto* leaf = plan.GetActivitySchema().FindRow(Leaf(plan, 0));
    for (ProjectActivity<Time>* activity : {late, rail}) {
        // Late goes to 9 March and Rail to 8 March, clear of Deck's bars on 5 and 6 March in the
        // same row. Rail thereby moves from leaf 1 to leaf 0.
        const int day = activity == late ? 9 : 8;
        const Range<Time> period(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
        auto* item = new PlanItem<Task, Resource, Time>(leaf, period, leaf->GetItem()->GetTypeEntries());
        leaf->Insert(period.From(), item).reset();
        item->SetProjectActivity(activity);
    }
    // The bars were inserted after MarkEverything ran, so the changed row is marked again.
    MarkChain(*leaf);
    ASSERT_TRUE(SaveOpenPlan());
    const int lateId = late->GetId();
    ASSERT_NE(lateId, 0);
    EXPECT_EQ(TextRows("SELECT title FROM PlanProjectActivity WHERE id = " + std::to_string(railId)),
              Lines{"Rail north"});
    EXPECT_EQ(TextRows("SELECT id FROM PlanProjectActivityMaterial WHERE projectActivity = " +
                       std::to_string(lateId))
                  .size(),
              1u);
    // The list was emptied after the first save, so this covers the successful one.
    EXPECT_TRUE(messages.empty());

    ClosePlan();
    ActualPlan& reopened = Open();
    ProjectActivity<Time>* loaded = nullptr;
    // The reopened plan has new objects, so the activity is found by its id and not through the
    // old pointer.
    for (ProjectActivity<Time>* activity : reopened.GetProjectList().Front()->GetActivities())
        if (activity->GetId() == lateId) loaded = activity;
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->NotesRef().GetText().Chars(), "Later");
    ASSERT_NE(loaded->GetAbsoluteConstraint(), nullptr);
    ASSERT_EQ(loaded->DecisionPointsRef().Count(), 1u);
    EXPECT_STREQ(loaded->DecisionPointsRef().Front()->GetText(), "Ask");
    ASSERT_EQ(loaded->RequirementsRef().size(), 1u);
    EXPECT_STREQ(loaded->RequirementsRef()[0]->GetText(), "Driver");
    bool constrained = false;
    for (const auto* constraint : reopened.GetProjectList().Front()->GetRelativeConstraints())
        constrained = constrained || constraint->GetRhs() == loaded;
    EXPECT_TRUE(constrained);
}
