/*
 * Builds the data the plan pane tests run on: catalogue entries first, then a plan or a project
 * template made from them and written to the database. SetUp fills the team and person vectors,
 * which the storing methods index and loop over, so it has to run before them. The pane accessors
 * look the views up in the splitter at each call and keep no pointer.
 */
#include "PlanPanesFixture.h"

#include "../MarkDirty.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/templates/TemplateFrameWindowClasses.h"

void PlanPanesTest::SetUp()
{
    MainFrameTest::SetUp();
    // The panes get the room of the whole screen, as a window stored maximised has them.
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    RunPendingMessages();
    // One counter numbers both catalogues: teams get 7, 8 and 9, then it restarts so that people
    // get 5, 6 and 7.
    int id = 7;
    for (const char* title : {"Carpenters", "Electricians", "Painters"}) {
        auto* team = new TaskType(id, title, "T", 0);
        team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Trade"));
        teams.push_back(team);
        // The increment sits in the key, after the constructor has used the id, so entry and key
        // carry the same number. The vector and the catalogue list share one object.
        TaskTypeList->Insert(Row<TaskType>(id++, 0), team);
    }
    id = 5;
    for (const char* name : {"Anna Berg", "Jon Hale", "Mia Lund"}) {
        auto* person = new Person(id, name, "AB", 0);
        person->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Trade"));
        people.push_back(person);
        PersonList->Insert(Row<Person>(id++, 1), person);
    }
}

void PlanPanesTest::StoreAndReopenPlan(int dutyFrom, int dutyTo)
{
    OpenTestPlan();
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    for (TaskType* team : teams)
        tasks.Append(new Task(&tasks, tasks, team, row->period));
    // The third team gets two tasks, one top-level and this one under the first team's.
    tasks.Front()->AddChild(new Task(&tasks, tasks, teams[2], row->period));
    auto& resources = plan.GetDutySchema().GetStructure();
    for (Person* person : people)
        resources.Append(new Resource(&resources, person, resources, row->period));
    // The loops below walk the schema rows, so these are created once both structures are filled.
    plan.GetActivitySchema().CreateRows();
    plan.GetDutySchema().CreateRows();
    int day = 4;
    for (auto* taskRow : plan.GetActivitySchema()) {
        const Range<Time> hours(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
        taskRow->Insert(hours.From(), new PlanItem<Task, Resource, Time>(
                                          taskRow, hours, taskRow->GetItem()->GetTypeEntries()));
        ++day;
    }
    // The day restarts, so the first duty falls on the same day as the first activity item, 4
    // March, and each further row is one day later.
    day = 4;
    for (auto* dutyRow : plan.GetDutySchema()) {
        const Range<Time> hours(Date(2024, 3, day, dutyFrom), Date(2024, 3, day, dutyTo));
        dutyRow->Insert(hours.From(),
                        new PlanItem<Resource, Task, Time>(
                            dutyRow, hours, dutyRow->GetItem()->GetPerson()->GetRequirements()));
        ++day;
    }
    MarkEverything(plan);
    // A failed assertion leaves only this method: the plan is then not reopened, and the calling
    // test carries on.
    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    OpenTestPlan();
    // The project list opens with the plan, over the panes; the drags find their target under the
    // pointer, so the list goes out of their way.
    document->Projects().Close();
    RunPendingMessages();
}

ActivityPlanView* PlanPanesTest::Activities() const
{
    // Null if the upper pane holds another type of view.
    return dynamic_cast<ActivityPlanView*>(frame->m_wndSplitter.GetPane(0, 0));
}

DutyPlanView* PlanPanesTest::Duties() const
{
    return dynamic_cast<DutyPlanView*>(frame->m_wndSplitter.GetPane(1, 0));
}

void PlanPanesTest::StoreOneTaskTemplate(ProjectTemplateID& header)
{
    ASSERT_EQ(InsertProjectTemplateID(header), 0);
    TemplatePlan stored(header);
    stored.Load();
    auto& tasks = stored.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, teams[0]));
    tasks.SetFlag(1);
    stored.SetFlag(1);
    ASSERT_TRUE(stored.Save());
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
}
