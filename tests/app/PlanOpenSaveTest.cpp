/*
 * Opens, saves and reopens a plan against a test database and checks that the stored rows, the
 * plan in memory and the messages agree. The fixture registers a plan, fills it by hand with
 * tasks, duties and a project, and marks the result as changed; the tests then save, in many cases
 * alter rows by SQL, and reopen. Dump turns the open plan into lines of text that include ids, so
 * a dump for comparison is taken after the save that gives new objects their ids. Reopening closes
 * the old plan first, so ids and copied values are carried across, not pointers into it.
 */
#include "ActivityWithId.h"
#include "EngineSql.h"
#include "MarkDirty.h"
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/structure/StructureMoveTaskCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/ProgressChangedEvent.h"
#include "core/events/ReportChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/StatusProgress.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/WorkSheet.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/Notes.h"
#include "core/projects/RelativeConstraint.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/PlanRegister.h"
#include "db/plan/WorkSheetStorage.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

// Gives minutes as the finest unit, so two moments that differ only in their seconds look the same
// in a dump.
std::string Stamp(const Time& t)
{
    // A stamp such as "2024-03-05 08:00" takes 16 characters and the closing zero, and snprintf
    // cuts off what would not fit.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.Year(), t.Month(), t.Day(), t.GetHour(),
                  t.GetMinute());
    return text;
}

template <class T> std::string Span(const Range<T>& r)
{
    return Stamp(r.From()) + ".." + Stamp(r.To());
}

// Goes through AsTime because Stamp takes a moment, not a day.
std::string DaySpan(const Range<Day<Time>>& r)
{
    return Stamp(r.From().AsTime()) + ".." + Stamp(r.To().AsTime());
}

// Writes the task before its children, two spaces deeper per level. The parent is told only by
// this indentation and the order of the lines, so a child that changes its parent changes the dump
// even though its id stays. Siblings are not sorted: their order in the structure is part of what
// is compared.
void DumpTask(const Task& task, int depth, std::vector<std::string>& out)
{
    std::string line =
        std::string(static_cast<std::size_t>(depth) * 2, ' ') + "task " + std::to_string(task.GetId());
    for (const auto& [start, period] : task.GetStructurePeriods())
        line += " in " + Span(*period);
    for (const auto& [start, period] : task.GetPlanPeriods())
        line += " off " + Span(static_cast<const Range<Time>&>(*period));
    out.push_back(line);
    for (const Task* child : task.GetChildren())
        DumpTask(*child, depth + 1, out);
}

// The rows with items, by row id, so that the order of the leaves does not matter.
template <class Row, class Other>
void DumpSide(PlanSchema<Row, Other, Time>& schema, std::vector<std::string>& out)
{
    // The lines are collected first and written at the end, since the map hands them out by rising
    // id whatever order the schema holds its rows in.
    std::map<int, std::vector<std::string>> rows;
    for (auto* row : schema) {
        // A row without items leaves no line, so dumps do not tell whether an empty row is there.
        if (row->IsEmpty()) continue;
        std::vector<std::string>& lines = rows[row->GetItem()->GetId()];
        for (const auto& [start, item] : *row) {
            std::string line = "  item " + std::to_string(item->GetId()) + " " + Span(item->GetPeriod());
            if (item->GetProjectActivity())
                line += " of " + std::to_string(item->GetProjectActivity()->GetId());
            lines.push_back(line);
            for (auto* requirement : item->GetRequirements()) {
                lines.push_back("    requirement " + std::to_string(requirement->GetId()) + " " +
                                Span(requirement->GetPeriod()));
                for (const auto& [from, assignment] : requirement->GetAssignments()) {
                    std::string text = "      assignment " + std::to_string(assignment->GetId()) + " " +
                                       Span(static_cast<const Range<Time>&>(*assignment));
                    // Dump runs this for the activity side and for the duty side, so a pairing
                    // appears twice, once from either partner. One that came back on one side only
                    // would show as a difference.
                    if (assignment->GetPartner())
                        text += " with " + std::to_string(assignment->GetPartner()->GetId());
                    lines.push_back(text);
                }
            }
        }
    }
    for (const auto& [id, lines] : rows) {
        out.push_back("row " + std::to_string(id));
        out.insert(out.end(), lines.begin(), lines.end());
    }
}

// The entries of a list by id: the load reads projects and activities in the engine's order.
template <class List> auto ById(const List& list)
{
    // Copies only the pointers. The sort therefore leaves the plan's own list in its order, and
    // remove_cvref_t is needed because dereferencing the iterator may give a const or reference
    // type, which a vector cannot hold.
    std::vector<std::remove_cvref_t<decltype(*list.begin())>> entries(list.begin(), list.end());
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->GetId() < b->GetId(); });
    return entries;
}

// Everything of the open plan that a save must bring back, ids included.
std::vector<std::string> Dump(ActualPlan& plan)
{
    // Materials and decision points are not among the lines. Tests that care about them ask the
    // material status or read the tables.
    std::vector<std::string> out;
    for (const Task* task : plan.GetActivitySchema().GetStructure())
        DumpTask(*task, 0, out);
    for (const Resource* resource : plan.GetDutySchema().GetStructure())
        out.push_back("resource " + std::to_string(resource->GetId()) + " of " +
                      std::to_string(resource->GetPerson()->GetId()));
    DumpSide(plan.GetActivitySchema(), out);
    DumpSide(plan.GetDutySchema(), out);
    for (Project<Time>* project : ById(plan.GetProjectList())) {
        out.push_back("project " + std::to_string(project->GetId()) + " " + project->Title().Chars() + " " +
                      project->Site() + " " + std::to_string(project->GetColor()));
        for (ProjectActivity<Time>* activity : ById(project->GetActivities())) {
            std::string line = "  activity " + std::to_string(activity->GetId()) + " " + activity->Title() +
                               " " + DaySpan(activity->GetDayRange()) + " notes '" +
                               activity->NotesRef().GetText().Chars() + "'";
            // The constraint is optional, and the line ends after the notes when there is none, so
            // a lost constraint shortens the line.
            if (const auto* absolute = activity->GetAbsoluteConstraint())
                line += " absolute " + std::to_string(absolute->GetId()) + " " + DaySpan(*absolute);
            out.push_back(line);
        }
        // These stay in the order of the project's list, unlike the projects and activities above,
        // so a changed order counts as a difference.
        for (const auto* constraint : project->GetRelativeConstraints())
            out.push_back("  constraint " + std::to_string(constraint->GetId()) + " " +
                          std::to_string(constraint->GetLhs()->GetId()) + "->" +
                          std::to_string(constraint->GetRhs()->GetId()));
    }
    return out;
}

// A plan over two weeks of March 2024 with one work team of two competences and one employee.
class PlanOpenSaveTest : public PlanDatabaseTest
{
protected:
    // The base fixture comes first, then the team and the employee, which go into global lists
    // outside the plan. This is why team and anna can still be used after a plan was closed and
    // reopened.
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        // release gives up the unique_ptr's hold, since the list below takes a plain pointer.
        team = model_fixture::WorkTeam(2, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        // The period runs from Monday 4 March up to, but not including, 18 March: fourteen days.
        // The days that the tests put activities on, 5 to 13 March, lie inside it.
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        // A result of 0 means success. The record has to be in the database before Open can be
        // asked for it.
        ASSERT_EQ(InsertPlanRecord(*row), 0);
    }

    // Dereferences the open plan without a check, so it is meant for a plan whose record was
    // stored before. The reference is good only until the plan is closed.
    ActualPlan& Open()
    {
        OpenPlan(*row);
        return *GetActualPlan();
    }

    // Closing first makes the next plan come from the database rather than from memory. Pointers
    // taken from the plan before this call must not be used after it; look objects up again by id.
    ActualPlan& Reopen()
    {
        ClosePlan();
        return Open();
    }

    // A null parent makes a task at the top level. The task covers the whole period of the plan in
    // row, and it gets no row in the schema until CreateRows is called, which is left to the
    // caller.
    Task* NewTask(ActualPlan& plan, Task* parent)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, team, row->period);
        if (parent)
            parent->AddChild(task);
        else
            tasks.Append(task);
        return task;
    }

    // The index must not be negative: the cast would turn it into a huge position.
    template <class RowT> static RowT* RowOf(ptrlist<RowT>& rows, int index)
    {
        return rows.At(static_cast<std::size_t>(index));
    }

    // Tasks A and B with the leaves C under A and D under B, one employee, a project of two
    // activities with a constraint, notes and a material, a duty paired with the first activity.
    void BuildContent(ActualPlan& plan)
    {
        // The top-level order matters to the tests: A is At(0) and B is At(1), and the test that
        // moves a leaf relies on finding them there again after a reopen.
        Task* a = NewTask(plan, nullptr);
        Task* b = NewTask(plan, nullptr);
        NewTask(plan, a);
        NewTask(plan, b);
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, anna, resources, row->period));
        // Rows are made from the structures, so this has to wait until the tasks and the resource
        // are in place. AddActivity and the duty below need the rows.
        plan.GetActivitySchema().CreateRows();
        plan.GetDutySchema().CreateRows();

        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars("Bridge");
        project->SiteRef().AssignChars("North");
        // Dump prints the color as a decimal number, so this one reads 65280.
        project->ColorRef() = 0x00FF00;
        plan.GetProjectList().Append(project);
        // Two items, on 5 and 6 March, on the first row; Rail gets a single one on 7 March on the
        // second. Tests that delete Rail's one item rely on that count.
        auto* deck = AddActivity(plan, *project, 0, "Deck", {5, 6});
        auto* rail = AddActivity(plan, *project, 1, "Rail", {7});
        deck->NotesRef().SetText("Bring cranes");
        MarkChain(deck->NotesRef());
        auto material = std::make_unique<MaterialRecord>();
        material->state = 2;
        deck->MaterialsRef().push_back(std::move(material));
        // New objects start with id 0, here as in the other constructors that take an id. The save
        // replaces it, which is how the tests tell a stored object from one that is not.
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, deck, rail, 0, 2));
        rail->SetAbsoluteConstraint(
            new AbsoluteConstraint<Time>(0, rail, Date(2024, 3, 6), Date(2024, 3, 9)));

        auto* dutyRow = plan.GetDutySchema().Front();
        // The same hours as Deck's first item, 8 to 16 on 5 March, so the pairing from 10 to 14
        // further down lies within both.
        const Range<Time> day(Date(2024, 3, 5, 8), Date(2024, 3, 5, 16));
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, day, anna->GetRequirements());
        dutyRow->Insert(day.From(), duty);
        // Rows hold their items by start, so begin() is the earliest: Deck's item of 5 March.
        auto* first = plan.GetActivitySchema().Front()->begin()->second.get();
        model_fixture::Pair(*first->GetRequirements().Front(), *duty->GetRequirements().Front(),
                            Range<Time>(Date(2024, 3, 5, 10), Date(2024, 3, 5, 14)));
        // The content is built by hand and not through commands, so it is marked as changed here.
        // Tests that add objects by hand later call this again before they save.
        MarkEverything(plan);
    }

    // Makes one item from 8 to 16 for each day given and ties it to the activity, so {5, 6} gives
    // two items. With an empty list the activity would lie on no row. The activity goes into the
    // project first, before any item refers to it.
    ProjectActivity<Time>* AddActivity(ActualPlan& plan, Project<Time>& project, int rowIndex,
                                       const char* title, std::initializer_list<int> days)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        activity->TitleRef().AssignChars(title);
        project.AddActivity(activity);
        auto* taskRow = RowOf(plan.GetActivitySchema(), rowIndex);
        for (int d : days) {
            const Range<Time> period(Date(2024, 3, d, 8), Date(2024, 3, d, 16));
            auto* item =
                new PlanItem<Task, Resource, Time>(taskRow, period, taskRow->GetItem()->GetTypeEntries());
            // The start is the key within the row, so days given here should not be taken already
            // on that row. The tests use 12 and 13 March for later additions, clear of 5 to 7.
            taskRow->Insert(period.From(), item);
            item->SetProjectActivity(activity);
        }
        return activity;
    }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    std::unique_ptr<PlanID> row;
};

} // namespace

// Makes two round trips: the plan as built, and the plan after a command has moved a task. Both
// compare a dump taken after the save with one taken after the reopen, ids included.
TEST_F(PlanOpenSaveTest, ASavedPlanComesBackTheSameAndAMovedChildKeepsItsNewParent)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(IsPlanModified());
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_FALSE(IsPlanModified());
    const std::vector<std::string> saved = Dump(plan);
    // Keeps the comparison below from passing on two nearly empty dumps.
    ASSERT_GT(saved.size(), 15u);
    // Copied now because the activity belongs to the plan that Reopen closes.
    const int deckId = plan.GetProjectList().Front()->GetActivities().Front()->GetId();

    ActualPlan& loaded = Reopen();
    EXPECT_EQ(Dump(loaded), saved);
    EXPECT_FALSE(IsPlanModified());
    // The stored material is on site.
    ASSERT_NE(ActivityWithId(*loaded.GetProjectList().Front(), deckId), nullptr);
    const MaterialStatus& status =
        ActivityWithId(*loaded.GetProjectList().Front(), deckId)->MaterialStatusRef();
    // BuildContent gave the material state 2, which has to come back both as the highest state and
    // as being on site.
    EXPECT_EQ(status.IsOnSite(), 1);
    EXPECT_EQ(status.GetHighestState(), 2);

    // The leaf under the first parent moves under the second.
    auto& tasks = loaded.GetActivitySchema().GetStructure();
    Task* first = tasks.At(0);
    Task* second = tasks.At(1);
    Task* child = first->GetChildren().Front();
    ASSERT_NE(child, nullptr);
    const int childId = child->GetId();
    // Nothing is marked by hand here, unlike after BuildContent, so the save stores the move only
    // if the command itself has marked what it changed.
    DoCommand(new StructureMoveTaskCommand(&tasks, child, second));
    ASSERT_TRUE(SaveOpenPlan());
    const std::vector<std::string> moved = Dump(loaded);
    ActualPlan& again = Reopen();
    EXPECT_EQ(Dump(again), moved);
    auto& reloaded = again.GetActivitySchema().GetStructure();
    ASSERT_EQ(reloaded.Count(), 2u);
    EXPECT_TRUE(reloaded.At(0)->GetChildren().IsEmpty());
    // The child is searched for by id among all children, since B already has a leaf of its own
    // and the order of the two is not what is tested.
    bool found = false;
    for (const Task* c : reloaded.At(1)->GetChildren())
        found = found || c->GetId() == childId;
    EXPECT_TRUE(found);
}

// The first open of a plan in a new database makes the plan's tables without a word; a table that
// went missing from a database holding the others is named when the open makes it again.
TEST_F(PlanOpenSaveTest, TablesMadeForANewDatabaseAreNotNamedAndAMissingOneIs)
{
    ActualPlan& plan = Open();
    EXPECT_FALSE(plan.LoadGaps().AnyLines());
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // The second open finds the tables that the first one made, so it too has nothing to tell.
    EXPECT_FALSE(Reopen().LoadGaps().AnyLines());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();

    ClosePlan();
    RunSql("DROP TABLE PlanDecisionPointNotes");
    // A copy, because the plan it comes from is closed by the Reopen below.
    const PlanLoadGaps gaps = Open().LoadGaps();
    // A missing table is no row left out, so it belongs in shown and rows stays empty.
    EXPECT_EQ(gaps.rows, std::vector<std::string>{});
    EXPECT_EQ(gaps.shown,
              std::vector<std::string>{"PlanDecisionPointNotes: the table was missing and is made anew, empty."});
    // The table was made by the open before, so it is not missing any more and is named just once.
    EXPECT_FALSE(Reopen().LoadGaps().AnyLines());
}

// The open's message tells the rows it left out apart from what it takes all the same, as each line
// says: a table made anew is named, and no line of the message says that it was left out.
TEST_F(PlanOpenSaveTest, TheOpenTellsWhatItLeftOutApartFromWhatItShows)
{
    BuildContent(Open());
    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    // Kept as text, since it goes into SQL statements and expected messages alike.
    const std::string duty = TextRows("SELECT MIN(id) FROM PlanDuty").at(0);
    const std::string made = "PlanDecisionPointNotes: the table was missing and is made anew, empty.";
    RunSql("DROP TABLE PlanDecisionPointNotes");
    // No resource has this id, so the duty has nowhere to go and is left out. Together with the
    // dropped table, one open meets both kinds of gap.
    RunSql("UPDATE PlanDuty SET resource = 99999 WHERE id = " + duty);
    messages.clear();

    const PlanLoadGaps gaps = Open().LoadGaps();
    ASSERT_FALSE(gaps.rows.empty());
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with these words.
    EXPECT_EQ(gaps.rows[0].rfind("PlanDuty " + duty + ":", 0), 0u) << gaps.rows[0];
    EXPECT_EQ(gaps.shown, std::vector<std::string>{made});
    ASSERT_EQ(messages.size(), 1u);
    const std::string& told = messages[0];
    EXPECT_EQ(told.rfind("Reading the plan \"March\", the program left out ", 0), 0u) << told;
    const std::size_t left = told.find("\nPlanDuty " + duty + ":");
    // More than one row may be left out along with the duty, and the sentence follows the number
    // of rows.
    const std::size_t stays = told.find(gaps.rows.size() == 1 ? "\n\nThe row stays in the database as it is."
                                                              : "\n\nThe rows stay in the database as they are.");
    const std::size_t takes = told.find("\n\nIt takes this as the line says:\n\n" + made);
    // A text that is not found gives npos, the largest value. A missing left or stays therefore
    // fails one of the two comparisons, but a missing takes would pass the second, which is why it
    // has a check of its own.
    EXPECT_LT(left, stays) << told;
    EXPECT_LT(stays, takes) << told;
    EXPECT_NE(takes, std::string::npos) << told;

    ClosePlan();
    messages.clear();
    // Puts the duty back on an existing resource, so that the dropped table is the only gap left
    // and the message must do without the part about rows left out.
    RunSql("UPDATE PlanDuty SET resource = (SELECT MIN(id) FROM Resource) WHERE id = " + duty);
    RunSql("DROP TABLE PlanDecisionPointNotes");
    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Reading the plan \"March\", the program takes this as the line says:\n\n" + made);
}

// Compares the state at three levels: the database against its content before the save, the plan's
// modified mark, and the objects in memory against their dump. A later save then has to store what
// the failed one did not.
TEST_F(PlanOpenSaveTest, ASaveThatFailsHalfWayLeavesTheDatabaseAsItWasAndThePlanModified)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    ActualPlan& loaded = Reopen();

    // A second project whose activity rows cannot be written.
    auto* project = new Project<Time>(&loaded, &loaded.GetProjectList());
    project->TitleRef().AssignChars("Tunnel");
    loaded.GetProjectList().Append(project);
    // Added on the second row beside Rail, on days that are still free there.
    AddActivity(loaded, *project, 1, "Bore", {12, 13});
    MarkEverything(loaded);
    // Taken before the writes are refused, to show further down that allowing them again leaves no
    // trace in the database.
    const std::vector<std::string> before = DatabaseContent();
    const std::vector<std::string> memory = Dump(loaded);
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoPlanItems", "PlanActivity", EngineSql::Refused::Inserts))
        RunSql(statement);
    // Read again because the refusal is itself set up by SQL and may show in the content. The
    // failed save is measured against this state, not against the one before.
    const std::vector<std::string> guarded = DatabaseContent();
    EXPECT_FALSE(SaveOpenPlan());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The plan could not be saved.\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("read-only"), std::string::npos) << messages[0];
    EXPECT_EQ(DatabaseContent(), guarded);
    EXPECT_TRUE(IsPlanModified());
    // New objects have no ids again, so the next save inserts them.
    EXPECT_EQ(Dump(loaded), memory);

    RunSql(EngineSql::AllowWrites("NoPlanItems", "PlanActivity"));
    EXPECT_EQ(DatabaseContent(), before);
    ASSERT_TRUE(SaveOpenPlan());
    // Still the one message of the failed save: the successful one adds none.
    EXPECT_EQ(messages.size(), 1u);
    const std::vector<std::string> saved = Dump(loaded);
    // The new project, its activity and its items had id 0 in memory and now carry real ids, so
    // the two dumps must differ.
    EXPECT_NE(saved, memory);
    EXPECT_EQ(Dump(Reopen()), saved);
}

// The period in question runs from 20 February to 6 March, so 13 of its 15 days lie before the
// plan's start on 4 March. A save that wrote back only the part inside the plan would shorten the
// stored row.
TEST_F(PlanOpenSaveTest, ANotAvailablePeriodReachingOutsideTheWindowSurvivesASave)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    const std::string taskId = std::to_string(plan.GetActivitySchema().GetStructure().At(0)->GetId());
    RunSql("INSERT INTO TaskNotDisp (id, task, fra, til) VALUES (9000, " + taskId +
           ", '2024-02-20 00:00:00', '2024-03-06 00:00:00')");
    // The id is left out of the query, so the test accepts a period that is stored again under
    // another id.
    const std::vector<std::string> stored =
        TextRows("SELECT task || '|' || fra || '|' || til FROM TaskNotDisp");
    ASSERT_EQ(stored.size(), 1u);

    ActualPlan& loaded = Reopen();
    MarkEverything(loaded);
    // The period was given to the first top-level task, so marking the top level is enough to
    // reach it.
    for (Task* task : loaded.GetActivitySchema().GetStructure())
        MarkChain(*task);
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_EQ(TextRows("SELECT task || '|' || fra || '|' || til FROM TaskNotDisp"), stored);
}

// Starts from Wednesday 6 March. 28 days on is Wednesday 3 April, and the expected period begins
// on the Monday of that week, 1 April. Its length stays seven days, up to 8 April.
TEST_F(PlanOpenSaveTest, RollingForwardMovesTheStoredPeriodByTheNextResolution)
{
    row->period = Range<Time>(Date(2024, 3, 6), Date(2024, 3, 13));
    // The record from SetUp still has the old period, so it must be updated before the open.
    ASSERT_EQ(UpdatePlanRecord(*row), 0);
    Open();
    GetActualPlanPtr().RollForward(28);
    // The plan is asked for again rather than kept from before the roll, since it may be another
    // object by now.
    ASSERT_NE(GetActualPlan(), nullptr);
    const Range<Time> expected(Date(2024, 4, 1), Date(2024, 4, 8));
    EXPECT_EQ(GetActualPlan()->GetPeriod(), expected);
    EXPECT_EQ(TextRows("SELECT fra || '|' || til FROM Plan"),
              (std::vector<std::string>{"2024-04-01 00:00:00|2024-04-08 00:00:00"}));
}

// Rail has a single item, so deleting that row leaves a stored activity with no items. It must
// still load, as the wrapper type, while Deck, which keeps its items, must load as a plain
// activity.
TEST_F(PlanOpenSaveTest, AnActivityWithoutPlanItemsLoadsAsAWrapperInItsPlace)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // Before the reopen the list is in the order in which BuildContent added the activities, so
    // At(1) is Rail. After it, activities are looked up by id, as the load may order them
    // differently.
    ProjectActivity<Time>* rail = plan.GetProjectList().Front()->GetActivities().At(1);
    const int railId = rail->GetId();
    const Range<Day<Time>> days = rail->GetDayRange();
    RunSql("DELETE FROM PlanActivity WHERE id = " +
           std::to_string(rail->PlanItemsRef().begin()->second->GetId()));

    const int deckId = plan.GetProjectList().Front()->GetActivities().At(0)->GetId();

    ActualPlan& loaded = Reopen();
    const Project<Time>& project = *loaded.GetProjectList().Front();
    ASSERT_EQ(project.GetActivities().Count(), 2u);
    ASSERT_NE(ActivityWithId(project, deckId), nullptr);
    EXPECT_EQ(dynamic_cast<ProjectActivityAbe<Time>*>(ActivityWithId(project, deckId)), nullptr);
    auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(ActivityWithId(project, railId));
    ASSERT_NE(abe, nullptr);
    EXPECT_EQ(abe->GetId(), railId);
    // With no items left to take the days from, the range has to come from the stored activity
    // itself.
    EXPECT_EQ(abe->GetDayRange(), days);
    EXPECT_STREQ(abe->Title(), "Rail");
}

namespace
{
// Records the status-bar progress calls.
class ProgressLog : public StatusProgressDisplay
{
public:
    // Registers itself for as long as it lives, and the destructor takes the pointer out again so
    // that no progress call reaches a dead object. What ran before it was created is not recorded.
    ProgressLog() { SetThreadStatusProgressDisplay(this); }
    ~ProgressLog() override { SetThreadStatusProgressDisplay(nullptr); }
    void SetProgressText(const char* caption) override { calls.push_back(std::string("text ") + caption); }
    void BeginProgress(int lower, int upper) override
    {
        calls.push_back("begin " + std::to_string(lower) + " " + std::to_string(upper));
    }
    void StepProgress() override { calls.push_back("step"); }
    void EndProgress() override { calls.push_back("end"); }
    std::vector<std::string> calls;
};
} // namespace

// The full list of calls is compared, 18 in all: the text, the begin, 15 steps and the end. A step
// added to the save or taken from it has to be matched here.
TEST_F(PlanOpenSaveTest, ASaveWithoutChangesRunsItsFifteenStepsAndLeavesThePlanClean)
{
    ActualPlan& plan = Open();
    // Only the flag is set and no object is changed, so the save has to run through its steps with
    // next to nothing to store.
    plan.SetFlag(1);
    ProgressLog progress;
    ASSERT_TRUE(SaveOpenPlan());
    std::vector<std::string> expected{"text Save plan", "begin 1 15"};
    expected.insert(expected.end(), 15, "step");
    expected.push_back("end");
    EXPECT_EQ(progress.calls, expected);
    EXPECT_FALSE(IsPlanModified());
    // The counter was written back.
    EXPECT_EQ(TextRows("SELECT COUNT(*) FROM SequenceNo"), (std::vector<std::string>{"1"}));

    // Drops the calls of the save, so that front() below is the first call of the reopen.
    progress.calls.clear();
    Reopen();
    // Must be an ASSERT: front() and back() need a list that is not empty.
    ASSERT_GE(progress.calls.size(), 2u);
    EXPECT_EQ(progress.calls.front(), "text Get plan");
    EXPECT_EQ(progress.calls.back(), "end");
}

namespace
{
// Counts the announcements of added projects and changed progress.
class Announcements : public EventSubscriber
{
public:
    // Hooks one handler to each of the two event types. A test creates this object after its first
    // save, so that only later events are counted.
    Announcements()
    {
        AddEntry(new TypedOnEventEntry<Announcements, CreateProjectEvent>(this, &Announcements::OnCreate));
        AddEntry(
            new TypedOnEventEntry<Announcements, ProgressChangedEvent>(this, &Announcements::OnProgress));
    }
    // Keeps the id and not the pointer, so the record does not depend on how long the project
    // lives.
    void OnCreate(CreateProjectEvent* e) { created.push_back(e->GetProject()->GetId()); }
    void OnProgress(ProgressChangedEvent*) { ++progress; }
    std::vector<int> created;
    int progress = 0;
};
} // namespace

TEST_F(PlanOpenSaveTest, AProjectAddedByAServiceAndNewWorkSheetsReachTheOpenPlan)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    ProjectActivity<Time>* deck = plan.GetProjectList().Front()->GetActivities().At(0);
    Announcements log;

    // A project stored by a service while the plan is open.
    RunSql("INSERT INTO PlanProject (id, shortTitle, title, site, color, manDays, plannedDays, startAt) "
           "VALUES (500, 'T', 'Tunnel', 'South', 0, 0, 0, 0)");
    // No project with id 501 is stored, so the event must pass without an announcement. The next
    // one names the row just inserted.
    PublishEvent(new DBAddPlanProjectEvent(501));
    EXPECT_TRUE(log.created.empty());
    PublishEvent(new DBAddPlanProjectEvent(500));
    EXPECT_EQ(log.created, (std::vector<int>{500}));
    EXPECT_EQ(plan.GetProjectList().Count(), 2u);
    // The project came from the database, so there is nothing to save.
    EXPECT_FALSE(IsPlanModified());

    // One registered day on an activity of four person-days.
    WorkSheetList sheets;
    // Deck has two days for a team of two competences, which makes four person-days. The sheet
    // covers eight hours, one person-day, hence the 25 percent below.
    sheets.push_back(std::make_unique<WorkSheet>(deck, plan.GetDutySchema().GetStructure().Front(), 0,
                                                 Date(2024, 3, 5, 8), Date(2024, 3, 5, 16),
                                                 TimeSpan(0, 8, 0, 0)));
    // The sheets go into the database before the event is sent, because the event carries only the
    // activity and not the sheets.
    SaveWorkSheets(sheets);
    PublishEvent(new ReportChangedEvent(deck));
    EXPECT_EQ(log.progress, 1);
    EXPECT_EQ(deck->ProgressRef().Percent(), 25);
    EXPECT_TRUE(messages.empty());
}

// Deletes Rail's only item, as the test of the wrapper does, but stores a work sheet for it as
// well, so the wrapper loads with something registered on it.
TEST_F(PlanOpenSaveTest, AWrapperWithOneWorkSheetLoadsMovableAndFollowsItsSheets)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    ProjectActivity<Time>* rail = plan.GetProjectList().Front()->GetActivities().At(1);
    RunSql("DELETE FROM PlanActivity WHERE id = " +
           std::to_string(rail->PlanItemsRef().begin()->second->GetId()));
    WorkSheetList sheets;
    sheets.push_back(std::make_unique<WorkSheet>(rail, plan.GetDutySchema().GetStructure().Front(), 0,
                                                 Date(2024, 3, 7, 8), Date(2024, 3, 7, 16),
                                                 TimeSpan(0, 8, 0, 0)));
    SaveWorkSheets(sheets);

    // Read before the reopen, after which rail points into a closed plan.
    const int railId = rail->GetId();

    ActualPlan& loaded = Reopen();
    auto* abe =
        dynamic_cast<ProjectActivityAbe<Time>*>(ActivityWithId(*loaded.GetProjectList().Front(), railId));
    ASSERT_NE(abe, nullptr);
    // The wrapped activity has no person-days to measure the sheet against.
    EXPECT_EQ(abe->ProgressRef().Percent(), 0);
    EXPECT_TRUE(abe->CanMove());

    // Sheets and announcements name the wrapped activity, whose progress it is.
    WorkSheetList read;
    LoadWorkSheets(&loaded, &loaded.GetProjectList(), loaded.GetPeriod(), read);
    ASSERT_EQ(read.size(), 1u);
    // The sheet must refer to the activity inside the wrapper and not to the wrapper, so code that
    // compares activity pointers has to unwrap first.
    EXPECT_EQ(read[0]->activity, abe->GetDecorated());
    Announcements log;
    // Sent with the wrapper on purpose: it must still lead to exactly one announcement of
    // progress.
    PublishEvent(new ReportChangedEvent(abe));
    EXPECT_EQ(log.progress, 1);
}

// An activity taken from its project waits in a list of handed-over activities until a save has
// gone through. A failed save must leave it there so that the next one can still deal with it.
TEST_F(PlanOpenSaveTest, ADividedActivityWaitsForASaveThatIsCommitted)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    Project<Time>* project = plan.GetProjectList().Front();
    ProjectActivity<Time>* spare = AddActivity(plan, *project, 1, "Spare", {12});
    MarkEverything(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // Shows that the activity has a stored row, without which there would be nothing for the later
    // save to rewrite.
    ASSERT_NE(spare->GetId(), 0);

    // The activity leaves its project, its stored row to be rewritten by the next save.
    spare->PlanItemsRef().begin()->second->ReleaseProjectActivity();
    // The item was released first, so that it does not point to an activity that has left the
    // project. RemoveActivity returns the activity's owner, and HandOverActivity takes it over at
    // once.
    project->HandOverActivity(project->RemoveActivity(spare));
    auto* tunnel = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(tunnel);
    // Gives the save a new item to insert, which the refusal below then makes fail.
    AddActivity(plan, *tunnel, 0, "Bore", {13});
    MarkEverything(plan);
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoPlanItems", "PlanActivity", EngineSql::Refused::Inserts))
        RunSql(statement);
    EXPECT_FALSE(SaveOpenPlan());
    // After the failure the activity is still waiting; only the committed save further down
    // empties the list.
    EXPECT_EQ(plan.GetProjectList().GetHandedOverActivities().Count(), 1u);
    EXPECT_EQ(messages.size(), 1u);

    RunSql(EngineSql::AllowWrites("NoPlanItems", "PlanActivity"));
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_TRUE(plan.GetProjectList().GetHandedOverActivities().IsEmpty());
    EXPECT_TRUE(plan.GetDeletedActivityIds().empty());
    EXPECT_EQ(messages.size(), 1u);
}

// An activity on no row (no bars, no Abe) cannot be stored: the save fails naming it and writes
// nothing, rather than report success and lose it. Without it the save goes through.
TEST_F(PlanOpenSaveTest, ASaveMeetingAnActivityOnNoRowFailsNamingItAndStoresNothing)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    Project<Time>* project = plan.GetProjectList().Front();
    // Added to the project without any item, which is what puts it on no row. Kerb is a proper
    // activity beside it, to show that the failure takes back its storing too.
    auto* stray = new ProjectActivity<Time>(project);
    stray->TitleRef().AssignChars("Stray");
    project->AddActivity(stray);
    ProjectActivity<Time>* kerb = AddActivity(plan, *project, 1, "Kerb", {12});
    MarkEverything(plan);
    const std::vector<std::string> before = DatabaseContent();
    EXPECT_FALSE(SaveOpenPlan());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The plan could not be saved.\n", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("Stray\" lies on no task row"), std::string::npos) << messages[0];
    EXPECT_EQ(DatabaseContent(), before);
    EXPECT_TRUE(IsPlanModified());
    EXPECT_EQ(stray->GetId(), 0);
    // Kerb could have been stored, but an id kept from the failed save would belong to no row, so
    // it must be 0 again.
    EXPECT_EQ(kerb->GetId(), 0);

    // Removing hands back the owner, and reset destroys the activity, so the next save no longer
    // meets it.
    project->RemoveActivity(stray).reset();
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_EQ(messages.size(), 1u);
    const int kerbId = kerb->GetId();
    ASSERT_NE(kerbId, 0);
    EXPECT_NE(ActivityWithId(*Reopen().GetProjectList().Front(), kerbId), nullptr);
}

// Rail's stored row began on Monday 26 February, before the plan; it has a decision point and an
// absolute constraint. Its task moves to the other parent, which divides it. Saved, the old row keeps
// the part before the plan with that part's length, and the new activity's row holds what Rail's row
// held of the period; a later save keeps the old part's decision point and constraint. Opened again,
// the plan holds the new activity alone.
TEST_F(PlanOpenSaveTest, ADividedActivityIsStoredAsItsNewActivityAndThePartBeforeThePlan)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ProjectActivity<Time>* rail = plan.GetProjectList().Front()->GetActivities().At(1);
    // The range is made of lengths, two days and one day, not of dates.
    auto* point = new DecisionPoint<Time>(
        0, rail,
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(2, 0, 0, 0)), Day<TimeSpan>(TimeSpan(1, 0, 0, 0))));
    rail->DecisionPointsRef().Append(point);
    MarkEverything(plan);
    ASSERT_TRUE(SaveOpenPlan());
    const int railId = rail->GetId();
    const Range<Day<Time>> railDays = rail->GetDayRange();
    // Ends before the id, so the same text serves for the old row and for the new activity's row.
    const std::string railRow = "SELECT fra || '/' || til || '/' || sz FROM PlanProjectActivity WHERE id = ";
    // Read before the start is moved back, so this is Rail's row as it lies inside the plan, and
    // what the new activity's row must equal later.
    const std::vector<std::string> inPeriod = TextRows(railRow + std::to_string(railId));
    RunSql("UPDATE PlanProjectActivity SET fra = '2024-02-26 00:00:00' WHERE id = " + std::to_string(railId));
    // Its decision point and absolute constraint stay with the part before the plan.
    const std::string points =
        "SELECT 'point ' || id FROM PlanDecisionPoint WHERE activity = " + std::to_string(railId) +
        " UNION ALL SELECT 'absolute ' || id FROM " +
        "PlanAbsoluteConstraint WHERE activity = " + std::to_string(railId);
    // The words in front of the ids keep the two tables apart, since a point and a constraint may
    // have the same id.
    const std::vector<std::string> storedPoints = TextRows(points);
    ASSERT_EQ(storedPoints.size(), 2u);

    ActualPlan& loaded = Reopen();
    Project<Time>* project = loaded.GetProjectList().Front();
    ASSERT_NE(ActivityWithId(*project, railId), nullptr);
    Task* moved = ActivityWithId(*project, railId)->GetRow()->GetItem();
    auto& tasks = loaded.GetActivitySchema().GetStructure();
    // The next line takes the top-level task that is not the parent, which makes sense only if the
    // task has a parent.
    ASSERT_NE(moved->GetParent(), nullptr);
    Task* other = tasks.At(0) == moved->GetParent() ? tasks.At(1) : tasks.At(0);
    DoCommand(new StructureMoveTaskCommand(&tasks, moved, other));
    EXPECT_EQ(ActivityWithId(*project, railId), nullptr);
    // The old id is gone from the project, and the activity that takes its place is found at the
    // end of the list.
    ProjectActivity<Time>* fresh = project->GetActivities().Back();
    ASSERT_STREQ(fresh->Title(), "Rail");
    ASSERT_EQ(fresh->GetDays(), 1);

    ASSERT_TRUE(SaveOpenPlan());
    const int freshId = fresh->GetId();
    ASSERT_NE(freshId, 0);
    // The old row now ends where the plan begins. From Monday 26 February to 4 March are seven
    // calendar days, five of them Monday to Friday, which is the 5 stored as the size.
    EXPECT_EQ(TextRows(railRow + std::to_string(railId)),
              (std::vector<std::string>{"2024-02-26 00:00:00/2024-03-04 00:00:00/5"}));
    EXPECT_EQ(TextRows(railRow + std::to_string(freshId)), inPeriod);
    EXPECT_EQ(TextRows(points), storedPoints);
    // A later save deletes nothing of the part before the plan.
    loaded.SetFlag(1);
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_EQ(TextRows(points), storedPoints);
    EXPECT_EQ(messages.size(), 0u);

    Project<Time>* reopened = Reopen().GetProjectList().Front();
    // The old part ends on 4 March, the moment the plan starts, so no day of it lies in the plan
    // and it is not loaded.
    EXPECT_EQ(ActivityWithId(*reopened, railId), nullptr);
    ProjectActivity<Time>* kept = ActivityWithId(*reopened, freshId);
    ASSERT_NE(kept, nullptr);
    // The new activity took over Rail's item, so it must load as a plain activity and not as a
    // wrapper.
    EXPECT_EQ(dynamic_cast<ProjectActivityAbe<Time>*>(kept), nullptr);
    EXPECT_EQ(kept->GetDays(), 1);
    EXPECT_EQ(kept->GetDayRange(), railDays);
}

// A moment outside the program's days is written neither as no value nor as another year: the
// save fails with a message naming it, and the database stays as it was.
TEST_F(PlanOpenSaveTest, ADateThatCannotBeStoredFailsTheSaveWithAMessage)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    ActualPlan& loaded = Reopen();
    const std::vector<std::string> before = DatabaseContent();
    struct Case {
        Range<Time> period;
        const char* named;
    };
    // One moment too early, as a start, and one too late, as an end. The second text stops before
    // the limits, which the first already spells out.
    const Case cases[] = {
        {Range<Time>(Date(1979, 12, 31, 8), Date(2024, 3, 6, 16)),
         "The moment 1979-12-31 08:00 cannot be stored: moments run from 1980-01-01 00:00 to 2100-01-01 "
         "00:00."},
        {Range<Time>(Date(2024, 3, 6, 8), Date(10000, 1, 1)),
         "The moment 10000-01-01 00:00 cannot be stored"},
    };
    auto* dutyRow = loaded.GetDutySchema().Front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each round expects exactly one message, so that of the round before has to go.
        messages.clear();
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, c.period, anna->GetRequirements());
        dutyRow->Insert(c.period.From(), duty);
        MarkEverything(loaded);
        EXPECT_FALSE(SaveOpenPlan());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
        EXPECT_EQ(DatabaseContent(), before);
        // Takes the duty out and destroys it, so that the next round meets only its own moment and
        // the last save has nothing left that it must refuse.
        dutyRow->Remove(c.period.From()).reset();
    }
    EXPECT_TRUE(SaveOpenPlan());
}

// A plan may run until the open end of 1 January 2100, and its duties up to that moment: a duty
// ending there is stored and comes back. A moment past it, which no plan holds, is refused with the
// moment and its time of day, and nothing is written.
TEST_F(PlanOpenSaveTest, ADutyEndingAtTheOpenEndComesBackAndOnePastItIsRefusedWithItsTime)
{
    // Replaces the March plan in row, so Open and Reopen now work on this one. The March record
    // stays in the database, but it has no duties that the query below could find.
    row = std::make_unique<PlanID>(0, "Last", Range<Time>(Date(2099, 12, 18), Date(2100, 1, 1)), 0,
                                   PlanID::UnchangedPeriod());
    ASSERT_EQ(InsertPlanRecord(*row), 0);
    ActualPlan& plan = Open();
    auto& resources = plan.GetDutySchema().GetStructure();
    // BuildContent is not used here, so the resource and its row are made by hand.
    resources.Append(new Resource(&resources, anna, resources, row->period));
    plan.GetDutySchema().CreateRows();
    auto* dutyRow = plan.GetDutySchema().Front();
    // One night crosses midnight, the other ends exactly at the open end. They are listed by
    // start, the order in which both the query and the row return them.
    const std::vector<Range<Time>> nights = {Range<Time>(Date(2099, 12, 30, 22), Date(2099, 12, 31, 6)),
                                             Range<Time>(Date(2099, 12, 31, 16), Date(2100, 1, 1))};
    for (const Range<Time>& night : nights)
        dutyRow->Insert(night.From(),
                        new PlanItem<Resource, Task, Time>(dutyRow, night, anna->GetRequirements()));
    MarkEverything(plan);
    // The failure text checks for an empty list itself, because a save could fail without having
    // left a message.
    ASSERT_TRUE(SaveOpenPlan()) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(TextRows("SELECT fra || '/' || til FROM PlanDuty ORDER BY fra"),
              (std::vector<std::string>{"2099-12-30 22:00:00/2099-12-31 06:00:00",
                                        "2099-12-31 16:00:00/2100-01-01 00:00:00"}));

    ActualPlan& loaded = Reopen();
    EXPECT_TRUE(messages.empty()) << messages[0];
    std::vector<Range<Time>> read;
    for (const auto& [start, duty] : *loaded.GetDutySchema().Front())
        read.push_back(duty->GetPeriod());
    EXPECT_EQ(read, nights);

    const std::vector<std::string> before = DatabaseContent();
    auto* reloadedRow = loaded.GetDutySchema().Front();
    // Starts at 2:00, a key that neither of the two nights uses in this row, and ends six hours
    // past the limit.
    const Range<Time> past(Date(2099, 12, 31, 2), Date(2100, 1, 1, 6));
    reloadedRow->Insert(past.From(),
                        new PlanItem<Resource, Task, Time>(reloadedRow, past, anna->GetRequirements()));
    MarkEverything(loaded);
    EXPECT_FALSE(SaveOpenPlan());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("The moment 2100-01-01 06:00 cannot be stored: moments run from 1980-01-01 "
                               "00:00 to 2100-01-01 00:00."),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(DatabaseContent(), before);
    reloadedRow->Remove(past.From()).reset();
}

// Tasks take the largest id of their table plus one: the last id is handed out and comes back;
// a task after it fails the save with the id sequence's message, and nothing of the save is written.
TEST_F(PlanOpenSaveTest, ATaskAfterTheLastIdFailsTheSaveWithTheSequencesMessage)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // A task of another plan, far outside this one, holds the id below the last.
    RunSql("INSERT INTO Task (id, taskType, fra, til, seq) VALUES (2147483646, 7, '2090-01-01 00:00:00', "
           "'2090-02-01 00:00:00', 1)");
    // The row just inserted has id 2147483646, so the next task gets 2147483647, the largest value
    // of a signed 32-bit integer. The one after that would need 2147483648, which does not fit.
    ActualPlan& loaded = Reopen();
    // Made without a parent, and it needs no items: a task alone is enough to draw an id.
    NewTask(loaded, nullptr);
    loaded.GetActivitySchema().CreateRows();
    MarkEverything(loaded);
    ASSERT_TRUE(SaveOpenPlan()) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(MaxId("Task"), 2147483647u);
    const std::vector<std::string> saved = Dump(loaded);

    ActualPlan& again = Reopen();
    EXPECT_EQ(Dump(again), saved);
    EXPECT_TRUE(messages.empty()) << messages[0];
    // Taken with the last id already in use, so the failed save must leave that task in place and
    // add nothing to it.
    const std::vector<std::string> before = DatabaseContent();
    NewTask(again, nullptr);
    again.GetActivitySchema().CreateRows();
    MarkEverything(again);
    EXPECT_FALSE(SaveOpenPlan());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(IdsUsedUpMessage), std::string::npos) << messages[0];
    EXPECT_EQ(DatabaseContent(), before);
}

// A duty whose id another row holds too is shown but named at the open; a change to it cannot be
// written by that id, and the save, which stores the rest, names it instead of saying nothing.
TEST_F(PlanOpenSaveTest, AChangeToARowWhoseIdAnotherRowHoldsIsNamedByTheSave)
{
    ActualPlan& plan = Open();
    BuildContent(plan);
    ASSERT_TRUE(SaveOpenPlan());
    const std::string duty = TextRows("SELECT MIN(id) FROM PlanDuty").front();
    // A unique index would refuse the second row with the same id, so the indexes go first.
    for (const std::string& index : TextRows(EngineSql::IndexesOf("PlanDuty")))
        RunSql("DROP INDEX " + index);
    RunSql("INSERT INTO PlanDuty SELECT * FROM PlanDuty WHERE id = " + duty);
    ActualPlan& loaded = Reopen();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("PlanDuty " + duty + ": another row has the same id"), std::string::npos)
        << messages[0];
    // Leaves out the message of the open, so that only the save's own message is compared below.
    messages.clear();
    const std::vector<std::string> before = DatabaseContent();
    auto* dutyRow = loaded.GetDutySchema().Front();
    ASSERT_FALSE(dutyRow->IsEmpty());
    // Marks only the one duty and not the whole plan, so its change is the only one that the save
    // can name.
    MarkChain(*dutyRow->begin()->second);
    // The save counts as successful although one change was not written, so a caller learns of it
    // from the message and not from the result.
    EXPECT_TRUE(SaveOpenPlan());
    EXPECT_EQ(messages,
              std::vector<std::string>{"The plan was saved, but these changes were not:\n\nPlanDuty " + duty +
                                       ": another row has the same id, so the change to it was not saved."});
    // Neither of the two rows with this id may be touched, as the id does not tell which one is
    // meant.
    EXPECT_EQ(DatabaseContent(), before);
}
