/*
 * Draws one small plan in two real grid windows, by team and by employee, and checks by pixel
 * colour that work appears on the days it was planned. SmallPlan builds the model, Pane turns one
 * side of it into columns and rows, and the test creates, attaches and paints both panes before
 * reading pixels. The panes keep a reference to the plan, so it has to outlive them.
 */
#include "../../core/ModelFixture.h"
#include "../planview/PlanViewFixture.h"

#include "controls/PlanGridMessages.h"
#include "core/plan/Assignment.h"
#include "core/plan/Structure.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowTable.h"
#include "views/drawing/RowHeaderText.h"
#include "views/planview/PlanHeaderRep.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::ModelPlan;

// A small plan of one week in March: three work teams with a day each, staffed by three employees.
struct SmallPlan {
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Range<Time> week{Date(2024, 3, 4), Date(2024, 3, 11)};
    // Declared before plan, so the types and persons that its tasks and resources point to are
    // destroyed after it.
    std::vector<std::unique_ptr<TaskType>> teams;
    std::vector<std::unique_ptr<Person>> people;
    ModelPlan<Time> plan{&window, week};

    SmallPlan()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        // The counter runs on from the teams to the employees, so teams get 1 to 3 and employees 4
        // to 6 with no number used twice.
        int id = 1;
        for (const char* title : {"Carpenters", "Electricians", "Painters"}) {
            teams.push_back(std::make_unique<TaskType>(id++, title, "T", 0));
            teams.back()->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Trade"));
            tasks.Append(new Task(&tasks, tasks, teams.back().get(), window));
        }
        // Rows are made from the structure once it is filled, and Work looks them up by index, so
        // it can't be called before both sides have theirs.
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        for (const char* name : {"Anna Berg", "Jon Hale", "Mia Lund"}) {
            people.push_back(std::make_unique<Person>(id, name, "AB", 0));
            resources.Append(new Resource(&resources, id, id, people.back().get(), window));
            ++id;
        }
        plan.GetDutySchema().CreateRows();
        Work(0, 4, 0, true);
        Work(0, 5, 0, true);
        Work(1, 5, 1, true);
        Work(1, 6, 1, false);
        Work(2, 7, 2, true);
    }

    // One day's item on the team's row from 8 to 16, staffed by the employee or left open.
    void Work(int task, int day, int employee, bool staffed)
    {
        // The day is a day of March 2024. Work(1, 6, 1, false) puts an item on the second team's
        // row and a duty on the second employee's row for the 6th but doesn't link them, which
        // leaves the item open.
        const Range<Time> hours(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
        auto* row = plan.GetActivitySchema().At(static_cast<std::size_t>(task));
        auto* item = new PlanItem<Task, Resource, Time>(row, hours, row->GetItem()->GetTypeEntries());
        (void)row->Insert(hours.From(), item);
        auto* dutyRow = plan.GetDutySchema().At(static_cast<std::size_t>(employee));
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, hours, people[employee]->GetRequirements());
        (void)dutyRow->Insert(hours.From(), duty);
        // Pairing joins the first requirement of each side, so neither list may be empty; this is
        // why each team is given a requirement in the constructor.
        if (staffed)
            model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(), hours);
    }
};

// An employee row: its header names the employee.
class EmployeeRow : public PlanItemRepBehaviour
{
public:
    EmployeeRow(IPlanView* view, PlanItemRep* rep, Resource* resource)
        : PlanItemRepBehaviour(view, rep), resource_(resource)
    {
    }
    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor&) override {}
    void DrawHeader(const DRAWITEMSTRUCT& item) override
    {
        const RECT& cell = item.rcItem;
        DrawRowHeaderText(item, POINT{cell.left + 2, cell.top + 2},
                          RECT{cell.left + 2, cell.top + 2, cell.right, cell.bottom}, resource_->GetName());
    }

private:
    Resource* resource_;
};

// One side of the small plan as a pane: a dated column per day and a row per task or employee.
class Pane : public PlanView<CPlanGridWnd>
{
public:
    Pane(SmallPlan& plan, bool duties) : plan_(plan), duties_(duties) {}
    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new TestViewBehaviour(this, &plan_.plan);
        // Puts the left edge of the first column at the start of 4 March, matching the dated
        // headers added next.
        behaviour->originMinutes = static_cast<int>(plan_.week.From().ToMinutes());
        for (int day = 0; day < 7; ++day) {
            // Each pass starts again from the week's first day and adds its own offset, so column
            // 3 is 7 March.
            Time date = plan_.week.From();
            auto* column = new PlanHeaderRep(this, date.AddDays(day));
            column->SetColumn(AddColumn(reinterpret_cast<LPARAM>(column)));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // The rep travels as the row's data and in return keeps the row it was given, so
            // either can be found from the other. The test uses this to get from a row's data to
            // its position.
            auto* rep = new PlanItemRep(this);
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            if (duties_) {
                Resource* resource = plan_.plan.GetDutySchema().At(i)->GetItem();
                rep->SetBehaviour(new EmployeeRow(this, rep, resource));
                // EmployeeRow itself supplies just a header, so the picture with the duties is
                // built here.
                BuildPlanVagtPicture(this, rep, &plan_.plan, resource);
            } else {
                Task* task = plan_.plan.GetActivitySchema().At(i)->GetItem();
                rep->SetBehaviour(new PlanLeafActivityItemBehaviour(this, rep, &plan_.plan, task));
            }
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    // As the plan panes: the view draws its own row and column headers.
    void InitGrid() override { SetGridStyle(GetGridStyle() | PGS_OWNERROWHDR | PGS_OWNERCOLHDR); }
    // The data handed to AddRow and AddColumn is already the rep or header pointer, so it goes
    // back unchanged.
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    SmallPlan& plan_;
    bool duties_;
};

class PlanPanesScreenshotTest : public PlanViewFixture
{
};

// The two sides of a small plan drawn by real views: the activity pane's bars with their staffed
// and open pieces, the duty pane's duties. Saved as a picture when asked for.
TEST_F(PlanPanesScreenshotTest, TheTwoSidesOfASmallPlanAreDrawn)
{
    // Hides the fixture's own view so that it can't cover the two panes.
    view.ShowWindow(SW_HIDE);
    SmallPlan small;
    Pane activities(small, false);
    Pane duties(small, true);
    int top = 0;
    for (Pane* pane : {&activities, &duties}) {
        ASSERT_TRUE(pane->CreateInParent(&frame));
        // Seven columns of 70 pixels take 490 of the 590, which leaves 100 beside them. The panes
        // are 130 high and 135 apart, so the second ends at 265.
        pane->MoveWindow(0, top, 590, 130);
        pane->SetColumnWidth(70);
        pane->AttachPlan();
        top += 135;
    }
    // Painting is forced now, as the pixels are read straight from the windows below.
    frame.UpdateWindow();
    activities.UpdateWindow();
    duties.UpdateWindow();

    // Something of each staffed day is drawn in the first row of each pane.
    for (Pane* pane : {&activities, &duties}) {
        POINT p{0, 0};
        ASSERT_TRUE(pane->RowToClient(reinterpret_cast<PlanItemRep*>(pane->GetRowData(1))->GetRow(), p));
        const HDC dc = GetDC(pane->m_hWnd);
        // Column 3 is 7 March, when neither the first team nor the first employee has work; column
        // 0 is 4 March, when both do. Adding 35 reaches the middle of a 70-pixel day, noon, which
        // lies inside the hours from 8 to 16.
        const COLORREF empty = GetPixel(dc, p.x + 3 * 70 + 35, p.y + 10);
        const COLORREF worked = GetPixel(dc, p.x + 0 * 70 + 35, p.y + 10);
        ReleaseDC(pane->m_hWnd, dc);
        EXPECT_NE(empty, worked);
    }

    // Without the variable getenv returns null and no picture is saved, so an ordinary run leaves
    // no file behind.
    if (const char* file = std::getenv("ORIBAST_PANES_SCREENSHOT")) {
        QWidget* widget = WindowTable::Instance().Find(frame.m_hWnd)->widget;
        EXPECT_TRUE(widget->grab(QRect(0, 0, 590, 265)).toImage().save(file));
    }
    // The plans are detached while the windows still exist, and before small goes out of scope.
    activities.DetachPlan();
    duties.DetachPlan();
    activities.DestroyWindow();
    duties.DestroyWindow();
}
} // namespace
