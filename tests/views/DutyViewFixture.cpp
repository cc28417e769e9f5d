/*
 * Builds two duty views side by side in one frame, one over a dated plan and one over a duty
 * template, and fills both models with the same two people. A DutyView decides by its two model
 * pointers which behaviours it creates, and makes its columns and rows when the plan is attached.
 * The fixture therefore fills the models first, then sets the pointers, creates the windows and
 * attaches. Tests aim the mouse with At and check what is drawn with Bars.
 */
#include "DutyViewFixture.h"

#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/plan/Task.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "platform/win/base/KeyState.h"
#include "views/finders/CanAcceptResourceEvent.h"

PlanViewBehaviour* DutyView::CreateViewBehaviour()
{
    // The dated plan wins if both pointers are set; with neither there is no behaviour.
    if (plan) return new PlanVagtViewBehaviour(this, plan);
    if (dutyTemplate) return new TemplateVagtViewBehaviour(this, dutyTemplate);
    return nullptr;
}

void DutyView::OnPlanAttached()
{
    for (int c = 0; c < days; ++c)
        AddColumn(0);
    // The index into this list is the employee's place in the resource list, which At relies on,
    // so an earlier attachment must leave nothing in it.
    reps.clear();
    // Generic because the two models have different types: the loop is shared, and only the
    // behaviour made for each row differs.
    auto add = [this](auto* planOrTemplate, auto make) {
        for (Resource* resource : planOrTemplate->GetDutySchema().GetStructure()) {
            auto* rep = new PlanItemRep(this);
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            rep->SetBehaviour(make(rep, resource));
            reps.push_back(rep);
        }
    };
    if (plan)
        add(plan,
            [this](PlanItemRep* rep, Resource* r) { return new PlanVagtItemBehaviour(this, rep, plan, r); });
    else
        add(dutyTemplate, [this](PlanItemRep* rep, Resource* r) {
            return new TemplateVagtItemBehaviour(this, rep, dutyTemplate, r);
        });
}

// The day is a column index from 0, counted from the first visible column. With columns 30 pixels
// wide and column 2 first, day 4 and x 5 give 2 * 30 + 5 = 65 pixels right of the cells' left
// edge. A day scrolled off to the left gives a point before that edge.
POINT DutyView::At(int row, int day, int x)
{
    POINT origin{0, 0};
    EXPECT_TRUE(RowToClient(reps.at(static_cast<std::size_t>(row))->GetRow(), origin));
    RECT cells{};
    GetCellAreaRect(cells);
    return POINT{cells.left + (day - GetFirstColumn()) * GetColumnWidth() + x, origin.y + 5};
}

LRESULT DutyView::OnDestroyMessage(WPARAM, LPARAM)
{
    // The view's own cleanup runs before the default handling of the message.
    CleanUpOnDestroy();
    return Default();
}

BEGIN_MESSAGE_MAP(DutyView, PlanView<CPlanGridWnd>)
ON_MESSAGE(0x0002 /* WM_DESTROY */, OnDestroyMessage)
END_MESSAGE_MAP()

std::unique_ptr<ScopedUserFolders> DutyViewFixture::folders_;

void DutyViewFixture::SetUpTestSuite()
{
    folders_ = std::make_unique<ScopedUserFolders>();
}

void DutyViewFixture::TearDownTestSuite()
{
    folders_.reset();
}

template <class TimeT> Resource* DutyViewFixture::AddEmployee(Plan<TimeT>& target, Person* person, int id)
{
    // The resource takes its date window from the list it joins, so the same code serves dates and
    // time spans. CreateRows has to follow before AddDuty can find a row for it.
    auto& resources = target.GetDutySchema().GetStructure();
    auto* resource = new Resource(&resources, id, id, person, *resources.GetDateWindow());
    resources.Append(resource);
    return resource;
}

template <class TimeT>
PlanItem<Resource, Task, TimeT>* DutyViewFixture::AddDuty(Plan<TimeT>& target, Resource* resource,
                                                          const Range<TimeT>& period)
{
    auto* row = target.GetDutySchema().FindRow(resource);
    auto* duty = new PlanItem<Resource, Task, TimeT>(row, period, resource->GetPerson()->GetRequirements());
    (void)row->Insert(period.From(), duty);
    return duty;
}

PlanItem<Task, Resource, Time>* DutyViewFixture::AddItem(int task, const Range<Time>& period)
{
    auto* row = plan.GetActivitySchema().At(static_cast<std::size_t>(task));
    auto* item = new PlanItem<Task, Resource, Time>(row, period, row->GetItem()->GetTypeEntries());
    (void)row->Insert(period.From(), item);
    return item;
}

namespace
{
class CountDutyBars : public Visitor
{
public:
    // The comma operator counts the bar and then returns 0, whatever the count.
    int VisitPlanVagtGraphic(PlanVagtGraphic*) override { return ++count, 0; }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic*) override { return ++count, 0; }
    int count = 0;
};
} // namespace

int DutyViewFixture::Bars(PlanView<CPlanGridWnd>& shown, Resource* resource)
{
    Graphic* row = nullptr;
    int key = 0;
    // The finder gets row and key by reference; a row that is still null afterwards means the
    // picture has none for this resource. That gives -1, as distinct from 0 for a row without
    // duties.
    CanAcceptResourceEvent find(resource, row, key);
    shown.GetPicture()->AcceptAll(&find);
    if (!row) return -1;
    CountDutyBars count;
    row->AcceptAll(&count);
    return count.count;
}

void DutyViewFixture::SetUp()
{
    InstallSchemaCommands();
    SetUndoDepth(20);
    UseResolution(1);
    anna->GetRequirements().front()->GetAccepted().push_back(&welder);
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team.get(), window));
    tasks.Append(new Task(&tasks, tasks, otherTeam.get(), window));
    plan.GetActivitySchema().CreateRows();
    annaPlan = AddEmployee(plan, anna.get(), 1);
    boPlan = AddEmployee(plan, bo.get(), 2);
    plan.GetDutySchema().CreateRows();
    annaTemplate = AddEmployee(dutyTemplate, anna.get(), 11);
    boTemplate = AddEmployee(dutyTemplate, bo.get(), 12);
    dutyTemplate.GetDutySchema().CreateRows();

    RegisterPlanGridClass(GetModuleHandle(nullptr));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 900, 400, nullptr, nullptr));
    // The pointers and the number of days are read while the view builds itself, so they are set
    // before AttachPlan.
    view.plan = &plan;
    templateView.dutyTemplate = &dutyTemplate;
    templateView.days = 7;
    ASSERT_TRUE(view.CreateInParent(&frame));
    ASSERT_TRUE(templateView.CreateInParent(&frame));
    view.MoveWindow(0, 0, 440, 300);
    templateView.MoveWindow(450, 0, 440, 300);
    for (DutyView* v : {&view, &templateView}) {
        v->SetColumnWidth(30);
        v->AttachPlan();
    }
    redraws.Taken();
}

void DutyViewFixture::TearDown()
{
    // Destroying the frame destroys both child views too, so their cleanup runs while the plans
    // still exist. Messages left in the queue are handled next, and the undo steps go last.
    frame.DestroyWindow();
    RunPendingMessages();
    ResetKeyStates();
    GetUndoRegistry().Clear(&plan);
    GetUndoRegistry().Clear(&dutyTemplate);
    SetUndoDepth(0);
}

// The template bodies are in this source file, so tests can link only against the versions
// instantiated here; another time type needs its own lines.
template Resource* DutyViewFixture::AddEmployee(Plan<Time>&, Person*, int);
template Resource* DutyViewFixture::AddEmployee(Plan<TimeSpan>&, Person*, int);
template PlanItem<Resource, Task, Time>* DutyViewFixture::AddDuty(Plan<Time>&, Resource*, const Range<Time>&);
template PlanItem<Resource, Task, TimeSpan>* DutyViewFixture::AddDuty(Plan<TimeSpan>&, Resource*,
                                                                      const Range<TimeSpan>&);
