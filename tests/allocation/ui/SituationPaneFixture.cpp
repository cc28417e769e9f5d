/*
 * Shows the resource situation pane in a real window over a plan that has been through the
 * database. SetUp fills the catalogue lists and opens the window; StorePlan makes a row per team
 * and person, lets the caller's fill place items through Activity and Duty, then saves and reopens
 * the plan. Tests read the painted result through PaintedColumns, CellTexts and Grab. Options,
 * undo depth and resolution are program-wide, so TearDown sets them back.
 */
#include "SituationPaneFixture.h"

#include "../../app/MarkDirty.h"
#include "UseResolution.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "app/settings/Options.h"
#include "controls/PlanGrid.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "db/plan/PlanRegister.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/ResourceSituation.h"

#include <QWidget>

void SituationPaneTest::SetUp()
{
    PlanDatabaseTest::SetUp();
    UseResolution(1);
    SetUndoDepth(20);
    Options& options = GetOptions();
    hadWeekEnd_ = options.GetHasWeekEnd();
    weekProfile_ = options.GetWeekProfile();
    options.SetHasWeekEnd(1);
    // Bits 5 and 6 make 32 + 64 = 96: counted from Monday as bit 0, these are Saturday and Sunday.
    options.SetWeekProfile((1 << 5) | (1 << 6));
    int id = 7;
    for (int persons : {1, 2}) {
        auto* team = new TaskType(id, persons == 1 ? "Carpenters" : "Riggers", "T", 0);
        // The number of requirements is the number of persons an activity asks for: Carpenters get
        // entry 100, Riggers 100 and 101.
        for (int i = 0; i < persons; ++i)
            team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100 + i, "Trade"));
        teams.push_back(team);
        TaskTypeList->Insert(Row<TaskType>(id++, 0), team);
    }
    id = 5;
    for (const char* name : {"Anna Berg", "Jon Hale", "Mia Lund"}) {
        // Each offers one person: the standard competence every employee has.
        auto* person = new Person(id, name, "AB", 0);
        people.push_back(person);
        PersonList->Insert(Row<Person>(id++, 1), person);
    }
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 1100, 300, nullptr, nullptr));
    view = new ResourceSituationView;
    ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 1080, 200}, &frame, 59650));
    view->OnInitialUpdate();
}

void SituationPaneTest::TearDown()
{
    // The plan goes first, while the window, the catalogue entries its rows point to and the
    // database connection still exist; the base class drops the latter two at the end.
    ClosePlan();
    frame.DestroyWindow();
    RunPendingMessages();
    GetResourceSituation().Clear();
    UseResolution(1);
    SetUndoDepth(0);
    GetOptions().SetHasWeekEnd(hadWeekEnd_);
    GetOptions().SetWeekProfile(weekProfile_);
    PlanDatabaseTest::TearDown();
}

void SituationPaneTest::StorePlan(int fromDay, int toDay, const Fill& fill)
{
    record = std::make_unique<PlanID>(0, "March", Range<Time>(March(fromDay), March(toDay)), 0,
                                      PlanID::UnchangedPeriod());
    // A failed ASSERT leaves just this function, so the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_EQ(InsertPlanRecord(*record), 0);
    OpenPlan(*record);
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    // Rows follow the order of teams and people, which makes the index given to Activity and Duty
    // an index into those vectors.
    for (TaskType* team : teams)
        tasks.Append(new Task(&tasks, tasks, team, record->period));
    auto& resources = plan.GetDutySchema().GetStructure();
    for (Person* person : people)
        resources.Append(new Resource(&resources, person, resources, record->period));
    // Fill looks rows up by index, so they have to be created before it runs.
    plan.GetActivitySchema().CreateRows();
    plan.GetDutySchema().CreateRows();
    fill(plan);
    MarkEverything(plan);
    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    OpenPlan(*record);
    RunPendingMessages();
}

void SituationPaneTest::Activity(ActualPlan& plan, int team, const Time& from, const Time& to)
{
    auto* row = plan.GetActivitySchema().At(static_cast<std::size_t>(team));
    // An item the plan loaded at that start makes way: a row holds one item a start.
    row->Remove(from).reset();
    // The key has to be the item's own start. The entries come from the row's team, so an activity
    // of Riggers asks for two persons.
    row->Insert(from, new PlanItem<Task, Resource, Time>(row, Range<Time>(from, to),
                                                         row->GetItem()->GetTypeEntries()));
}

void SituationPaneTest::Duty(ActualPlan& plan, int employee, const Time& from, const Time& to)
{
    auto* row = plan.GetDutySchema().At(static_cast<std::size_t>(employee));
    row->Remove(from).reset();
    row->Insert(from, new PlanItem<Resource, Task, Time>(row, Range<Time>(from, to),
                                                         row->GetItem()->GetPerson()->GetRequirements()));
}

std::vector<ResourceSituationGraphic*> SituationPaneTest::PaintedColumns()
{
    view->InvalidateRect(nullptr, TRUE);
    // Forces a paint now, since the columns read below are those the chart holds after painting.
    view->UpdateWindow();
    RunPendingMessages();
    std::vector<ResourceSituationGraphic*> columns;
    if (!view->GetChart()) return columns;
    for (Graphic* child : view->GetChart()->GetPicture().GetChildren())
        columns.push_back(dynamic_cast<ResourceSituationGraphic*>(child));
    return columns;
}

std::vector<std::string> SituationPaneTest::CellTexts()
{
    std::vector<std::string> texts;
    const HDC dc = GetDC(view->m_hWnd);
    for (ResourceSituationGraphic* column : PaintedColumns()) {
        auto& text = column->GetTextGraphic();
        // A red text 2 is reported as 2!, so a test can check value and colour in one comparison.
        texts.push_back(text.GetText(dc) + (text.GetTextColour() == RGB(255, 0, 0) ? "!" : ""));
    }
    ReleaseDC(view->m_hWnd, dc);
    return texts;
}

QImage SituationPaneTest::Grab() const
{
    return WindowTable::Instance().Find(view->m_hWnd)->widget->grab().toImage();
}

RECT SituationPaneTest::Cells() const
{
    RECT cells{};
    view->GetCellAreaRect(cells);
    return cells;
}
