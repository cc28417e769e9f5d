/*
 * Saves a changed project template and a changed duty template while FailEveryStatement makes the
 * database statements of the save fail, then checks that the plan which was saved can be read back
 * whole. SetUp stores both templates and takes a snapshot in `stored`. Each test passes three
 * callbacks: one puts the snapshot back, loads a new plan and changes it, one saves, and one dumps
 * the plan as text lines. The dump comes back in `saved`, and a plan loaded afresh from the
 * database must give the same lines.
 */
#include "SaveFaultFixture.h"
#include "SavedStateDump.h"

#include "../core/ModelFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/TemplatePlan.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"

#include <memory>
#include <string>

using model_fixture::Days;

namespace
{

// A stored project template of two weeks (a parent task with two leaves, three activities, a
// constraint, a decision point, a requirement) and a stored duty template of one week (two
// duties of one employee), each with one set of changes to save.
class TemplateSaveFaultTest : public SaveFaultTest
{
protected:
    void SetUp() override
    {
        SaveFaultTest::SetUp();
        // release() gives up the owner, since the list takes a raw pointer; `team` stays at hand
        // because Build makes its tasks with it.
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        header.title.AssignChars("Bridge");
        header.weeks = 2;
        ASSERT_EQ(InsertProjectTemplateID(header), 0);
        duties.title.AssignChars("Week");
        duties.weeks = 1;
        duties.period = Range<Time>(Date(2024, 1, 1), Date(2025, 1, 1));
        ASSERT_EQ(InsertDutyTemplateID(duties), 0);
        {
            DutyTemplatePlan empty(duties);
            empty.Load();
        }
        // Written straight to the table as the one resource of the duty template, with Anna's id 5
        // as its type. The plan loaded below must therefore have exactly one duty row, which
        // AddDuty then takes with Front().
        RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
               "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1)");
        {
            TemplatePlan plan(header);
            plan.Load();
            Build(plan);
            ASSERT_TRUE(plan.Save());
        }
        {
            DutyTemplatePlan plan(duties);
            plan.Load();
            ASSERT_EQ(plan.GetDutySchema().Count(), 1u);
            // Days 1 and 3 lie inside the one-week template, and the duty test later removes the
            // second of them and adds day 5.
            AddDuty(plan, 1);
            AddDuty(plan, 3);
            ASSERT_TRUE(plan.Save());
        }
        // Must come last: the tests return to this state before each change, so anything stored
        // after it would be lost at the first Put.
        stored.Take();
    }

    using TemplateRow = PlanSchemaRow<Task, Resource, TimeSpan>;

    // Adds an activity to the project and a one-day item to the row, then links the two. Day 2,
    // for example, gives an item from Days(2) to Days(3), stored in the row under its start, so
    // two activities in one row need different days.
    static ProjectActivity<TimeSpan>* AddActivity(TemplatePlan& plan, TemplateRow& row, int day)
    {
        Project<TimeSpan>* project = plan.GetProject();
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        auto* item = new PlanItem<Task, Resource, TimeSpan>(&row, Range<TimeSpan>(Days(day), Days(day + 1)),
                                                            row.GetItem()->GetTypeEntries());
        row.Insert(item->GetPeriod().From(), item).reset();
        item->SetProjectActivity(activity);
        return activity;
    }

    // Fills an empty plan. The rows exist only after CreateRows, so the tasks have to be in place
    // first. Change later finds the activities by position, which makes the order of the
    // AddActivity calls matter: pour is 0, cure is 1 and the one on day 8 is 2.
    void Build(TemplatePlan& plan)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* parent = new Task(&tasks, tasks, team);
        tasks.Append(parent);
        parent->AddChild(new Task(&tasks, tasks, team));
        parent->AddChild(new Task(&tasks, tasks, team));
        tasks.SetFlag(1);
        plan.GetActivitySchema().CreateRows();
        TemplateRow& first = *plan.GetActivitySchema().At(0);
        TemplateRow& second = *plan.GetActivitySchema().At(1);
        auto* pour = AddActivity(plan, first, 2);
        auto* cure = AddActivity(plan, first, 5);
        AddActivity(plan, second, 8);
        pour->TitleRef().AssignChars("Pour");
        pour->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Mason"));
        plan.GetProject()->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, pour, cure, 1, 4));
        auto* point = new DecisionPoint<TimeSpan>(
            0, pour, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(3)), Day<TimeSpan>(Days(1))));
        point->TextRef().AssignChars("Order cement");
        pour->DecisionPointsRef().Append(point);
        // The objects were edited directly, so the rows, the project list and the plan are marked
        // as changed by hand before the save.
        first.SetFlag(1);
        second.SetFlag(1);
        plan.GetProjectList().SetFlag(1);
        plan.SetFlag(1);
    }

    // Pour renamed, its decision point changed; the third activity removed with its item; a new
    // activity with a constraint and a decision point of its own; the requirement replaced.
    void Change(TemplatePlan& plan)
    {
        Project<TimeSpan>* project = plan.GetProject();
        // A failed ASSERT leaves this function but not its caller; it keeps the three At calls
        // below from reaching past the end.
        ASSERT_EQ(project->GetActivities().Count(), 3u);
        ProjectActivity<TimeSpan>* pour = project->GetActivities().At(0);
        ProjectActivity<TimeSpan>* cure = project->GetActivities().At(1);
        ProjectActivity<TimeSpan>* gone = project->GetActivities().At(2);
        TemplateRow& second = *plan.GetActivitySchema().At(1);
        // The item is reached through the activity, so it is fetched and unlinked while the
        // activity still exists. It then leaves the row under its start time, and the activity
        // goes last.
        auto* item = gone->PlanItemsRef().begin()->second;
        item->ReleaseProjectActivity();
        second.Remove(item->GetPeriod().From()).reset();
        project->RemoveActivity(gone).reset();
        pour->TitleRef().AssignChars("Pour twice");
        pour->SetFlag(1);
        pour->DecisionPointsRef().Front()->TextRef().AssignChars("Order more cement");
        pour->DecisionPointsRef().Front()->SetFlag(1);
        // The old requirement moves to the removed list instead of being destroyed. The move
        // leaves an empty pointer behind in the vector, which clear() takes out before the
        // replacement is added.
        pour->RemovedRequirementsRef().push_back(std::move(pour->RequirementsRef()[0]));
        pour->RequirementsRef().clear();
        pour->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Carpenter"));
        auto* seal = AddActivity(plan, second, 10);
        seal->TitleRef().AssignChars("Seal");
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, cure, seal, 0, 2));
        auto* point = new DecisionPoint<TimeSpan>(
            0, seal, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(2)), Day<TimeSpan>(Days(1))));
        point->TextRef().AssignChars("Book sealer");
        seal->DecisionPointsRef().Append(point);
        second.SetFlag(1);
        plan.GetActivitySchema().At(0)->SetFlag(1);
        plan.GetProjectList().SetFlag(1);
        plan.SetFlag(1);
    }

    void AddDuty(DutyTemplatePlan& plan, int day)
    {
        auto* row = plan.GetDutySchema().Front();
        // An eight-hour shift: day 3 runs from 3 days 08:00 to 3 days 16:00, counted from the
        // start of the template.
        const Range<TimeSpan> shift(TimeSpan(day, 8, 0, 0), TimeSpan(day, 16, 0, 0));
        row->Insert(shift.From(), new PlanItem<Resource, Task, TimeSpan>(row, shift, anna->GetRequirements()))
            .reset();
        row->SetFlag(1);
        plan.SetFlag(1);
    }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    ProjectTemplateID header;
    DutyTemplateID duties;
};

} // namespace

TEST_F(TemplateSaveFaultTest, AFailureAtAnyStatementOfAProjectTemplateSaveLosesNothing)
{
    std::unique_ptr<TemplatePlan> plan;
    Lines saved;
    const unsigned statements = FailEveryStatement(
        {[&] {
             // The plan of the previous round is dropped before the stored rows are put back, so
             // every round starts from the same database and a newly loaded plan.
             plan.reset();
             stored.Put();
             plan = std::make_unique<TemplatePlan>(header);
             plan->Load();
             Change(*plan);
         },
         [&] { return plan->Save(); }, [&] { return saved_state::Dump(*plan, &plan->GetProjectList()); }},
        saved);
    RecordProperty("statements", static_cast<int>(statements));
    // A lower bound, so that a save that wrote next to nothing could not pass unnoticed.
    EXPECT_GT(statements, 20u);
    // Loaded from the database alone, so the comparison shows what was really written. In the
    // saved lines "projects" takes places 0 to 7, so erase(8, 2) cuts the space and the star
    // behind it and leaves the rest of the line.
    plan = std::make_unique<TemplatePlan>(header);
    plan->Load();
    // The save leaves the flag of the project list set; its projects are clean.
    for (std::string& line : saved)
        if (line.rfind("projects *", 0) == 0) line.erase(8, 2);
    EXPECT_EQ(saved_state::Dump(*plan, &plan->GetProjectList()), saved)
        << "the reopened template is the saved one";
}

TEST_F(TemplateSaveFaultTest, AFailureAtAnyStatementOfADutyTemplateSaveLosesNothing)
{
    std::unique_ptr<DutyTemplatePlan> plan;
    Lines saved;
    const unsigned statements = FailEveryStatement(
        {[&] {
             plan.reset();
             stored.Put();
             plan = std::make_unique<DutyTemplatePlan>(duties);
             plan->Load();
             auto* row = plan->GetDutySchema().Front();
             ASSERT_EQ(row->Count(), 2u);
             // Covers three kinds of change in one row: the first duty is marked as changed, the
             // second is removed and a third is added on day 5. The row holds two duties again,
             // and AddDuty sets the flags of the row and the plan.
             row->begin()->second->SetFlag(1);
             row->Remove(std::next(row->begin())->first).reset();
             AddDuty(*plan, 5);
         },
         [&] { return plan->Save(); }, [&] { return saved_state::Dump<TimeSpan>(*plan, nullptr); }},
        saved);
    RecordProperty("statements", static_cast<int>(statements));
    EXPECT_GT(statements, 10u);
    plan = std::make_unique<DutyTemplatePlan>(duties);
    plan->Load();
    EXPECT_EQ(saved_state::Dump<TimeSpan>(*plan, nullptr), saved) << "the reopened template is the saved one";
}
