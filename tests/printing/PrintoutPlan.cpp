/*
 * Builds the plan the printout tests print and gives them helpers to add to it. SetUp stores a
 * plan record, opens it and adds one task row and a project; employees and activities come next,
 * then the bars and duties that need them, and last the links between the two. Employees and
 * requirements are addressed by index, counted from 0 in the order they were added. StoreAndReopen
 * replaces the whole open plan, after which only the project pointer is fetched again.
 */
#include "PrintoutPlan.h"

#include "MarkDirty.h"

#include "../core/ModelFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/Structure.h"
#include "db/plan/PlanRegister.h"
#include "printing/ScheduleGrid.h"

// The team goes into the catalogue before the task that refers to it, and the plan's record into
// the database before the plan is opened.
void PrintoutPlanTest::SetUp()
{
    PlanDatabaseTest::SetUp();
    auto* team = new TaskType(7, "Carpenters", "CA", 0);
    team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Joiner"));
    team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(101, "Helper"));
    TaskTypeList->Insert(Row<TaskType>(7, 0), team);
    teams.push_back(team);
    // The end is not included: from 4 March to the start of 18 March is fourteen days, the last
    // being Sunday the 17th.
    row = std::make_unique<PlanID>(0, "Spring", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                   PlanID::UnchangedPeriod());
    ASSERT_EQ(InsertPlanRecord(*row), 0);
    OpenPlan(*row);
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team, row->period));
    // Makes the row for the task just appended; AddBar takes the front row and would find none
    // without it.
    plan.GetActivitySchema().CreateRows();
    project = new Project<Time>(&plan, &plan.GetProjectList());
    project->ShortTitleRef().Assign("HB");
    project->TitleRef().Assign("Harbour");
    project->SiteRef().Assign("Quay 3");
    plan.GetProjectList().Append(project);
}

// The plan is closed first, while the database it was opened from is still there.
void PrintoutPlanTest::TearDown()
{
    ClosePlan();
    PlanDatabaseTest::TearDown();
}

void PrintoutPlanTest::AddEmployees(const std::vector<std::string>& names)
{
    ActualPlan& plan = *GetActualPlan();
    auto& resources = plan.GetDutySchema().GetStructure();
    for (const std::string& name : names) {
        // Taken before the person joins the list, so numbers run on over several calls: Anna gets
        // 5 and Bo 6, and five more get 7 to 11. The position in the catalogue starts at 1.
        const int id = 5 + static_cast<int>(people.size());
        auto* person = new Person(id, name.c_str(), name.substr(0, 2).c_str(), 0);
        PersonList->Insert(Row<Person>(id, static_cast<int>(people.size()) + 1), person);
        people.push_back(person);
        resources.Append(new Resource(&resources, person, resources, row->period));
    }
    // Once for all the new people. AddDuty looks up row and person with the same index, so the two
    // lists have to keep the same order.
    plan.GetDutySchema().CreateRows();
}

ProjectActivity<Time>* PrintoutPlanTest::AddActivity(const char* title, int requirements)
{
    ResourceRequirementList list;
    // The first two take the team's texts, later ones a numbered trade: three requirements are
    // "Joiner", "Helper" and "Trade 3".
    for (int i = 0; i < requirements; ++i)
        list.push_back(std::make_unique<ResourceRequirement>(
            0, i < 2 ? teams[0]->GetRequirements()[static_cast<std::size_t>(i)]->GetText()
                     : ("Trade " + std::to_string(i + 1)).c_str()));
    auto* activity = new ProjectActivity<Time>(project, list);
    activity->TitleRef().Assign(title);
    project->AddActivity(activity);
    return activity;
}

PlanItem<Task, Resource, Time>* PrintoutPlanTest::AddBar(ProjectActivity<Time>* activity,
                                                         const Range<Time>& period)
{
    auto* taskRow = GetActualPlan()->GetActivitySchema().Front();
    // The bar's entries come from the activity's requirements, so the index given to Link counts
    // in the activity's order.
    auto* bar = new PlanItem<Task, Resource, Time>(taskRow, period, EntriesOf(activity->RequirementsRef()));
    taskRow->Insert(period.From(), bar);
    bar->SetProjectActivity(activity);
    return bar;
}

PlanItem<Resource, Task, Time>* PrintoutPlanTest::AddDuty(int employee, const Range<Time>& period)
{
    auto* dutyRow = GetActualPlan()->GetDutySchema().At(static_cast<std::size_t>(employee));
    auto* duty = new PlanItem<Resource, Task, Time>(
        dutyRow, period, people[static_cast<std::size_t>(employee)]->GetRequirements());
    dutyRow->Insert(period.From(), duty);
    return duty;
}

// The period is the time really worked and may be shorter than both pieces. The duty's front
// requirement is used, an employee having just one.
void PrintoutPlanTest::Link(PlanItem<Task, Resource, Time>* bar, int requirement,
                            PlanItem<Resource, Task, Time>* duty, const Range<Time>& period)
{
    model_fixture::Pair(*bar->GetRequirements().At(static_cast<std::size_t>(requirement)),
                        *duty->GetRequirements().Front(), period);
}

void PrintoutPlanTest::StoreAndReopen()
{
    ActualPlan& plan = *GetActualPlan();
    // The plan and each activity's chain are marked before the save, so that what the helpers
    // built in memory is written.
    MarkEverything(plan);
    for (auto* activity : project->GetActivities())
        MarkChain(*activity);
    ASSERT_TRUE(SaveOpenPlan());
    // Bars, duties and activities from before belong to the plan closed here, so callers must not
    // go on using them.
    ClosePlan();
    OpenPlan(*row);
    ASSERT_NE(GetActualPlan(), nullptr);
    ASSERT_EQ(GetActualPlan()->GetProjectList().Count(), 1u);
    project = GetActualPlan()->GetProjectList().Front();
}

Range<Time> PrintoutPlanTest::Hours(int day, int fromHour, int fromMinute, int toHour, int toMinute,
                                    int toDay)
{
    Time from;
    Time to;
    from.Set(2024, 3, day, fromHour, fromMinute, 0);
    // A toDay of 0 means the same day. A night needs the next one: Hours(7, 22, 0, 6, 0, 8) is
    // Thursday 22:00 to Friday 06:00.
    to.Set(2024, 3, toDay ? toDay : day, toHour, toMinute, 0);
    return Range<Time>(from, to);
}

void PrintoutPlanTest::AddTheWeek()
{
    AddEmployees({"Anna", "Bo"});
    auto* roof = AddActivity("Roof");
    auto* tuesday = AddBar(roof, Hours(5, 8, 0, 16, 0));
    auto* saturday = AddBar(roof, Hours(9, 8, 0, 12, 30));
    Link(tuesday, 0, AddDuty(0, Hours(5, 8, 0, 16, 0)), Hours(5, 8, 0, 16, 0));
    // Bo's duty lasts until 16:00 but is linked only until 12:00, which lets tests tell hours
    // worked from the bar's and the duty's.
    Link(tuesday, 1, AddDuty(1, Hours(5, 8, 0, 16, 0)), Hours(5, 8, 0, 12, 0));
    Link(saturday, 0, AddDuty(0, Hours(9, 8, 0, 12, 30)), Hours(9, 8, 0, 12, 30));
    AddBar(AddActivity("Walls"), Hours(6, 8, 0, 16, 0));
    auto* watch = AddActivity("Watch", 1);
    Link(AddBar(watch, Hours(7, 22, 0, 6, 0, 8)), 0, AddDuty(0, Hours(7, 22, 0, 6, 0, 8)),
         Hours(7, 22, 0, 6, 0, 8));
    StoreAndReopen();
}

std::string PrintoutPlanTest::DateText(int day)
{
    // Uses the same date formatting as the printouts, so the tests do not depend on how the
    // machine writes dates.
    return ShortDateText(Hours(day, 0, 0, 0, 0).From());
}
