#include "../DutyViewFixture.h"
#include "../MenuTexts.h"

#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/ModeLessDialogEmployee.h"
#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "catalogues/employees/PersonSelectedEvent.h"
#include "commands/structure/PersonReleasedEvent.h"
#include "commands/structure/StructureRemoveResourceCommand.h"
#include "controls/PlanGridMessages.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "graphics/Visitor.h"
#include "graphics/bars/IndicateProjectActivityEvent.h"
#include "graphics/selection/SelectRowEvent.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/DoRedrawItemEvent.h"
#include "views/planview/RedrawHeaderEvent.h"
#include "views/rows/AddResourceBehaviour.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Keeps every event of class E published while it lives, as the test reads it.
template <class E, class V> class Seen : public EventSubscriber
{
public:
    explicit Seen(V (*read)(E*)) : read_(read) { AddEntry(new TypedOnEventEntry<Seen, E>(this, &Seen::On)); }
    void On(E* event) { seen.push_back(read_(event)); }
    std::vector<V> seen;

private:
    V (*read_)(E*);
};

class CountMarks : public Visitor
{
public:
    int VisitProjectActivityDutyIndicator(ProjectActivityDutyIndicator*) override { return ++count, 0; }
    int count = 0;
};

// An add row of the duty plan as the duty plan view makes it.
class PlanAddRow : public AddResourceBehaviour
{
public:
    using AddResourceBehaviour::AddResourceBehaviour;
    void Accept(PlanItemRepBehaviourVisitor&) override {}
};

class DutyRowsTest : public DutyViewFixture
{
protected:
    PlanItemRepBehaviour& Of(DutyView& shown, int index)
    {
        return *shown.reps.at(static_cast<std::size_t>(index))->GetBehaviour();
    }
    std::vector<std::string> MenuOf(DutyView& shown, int index)
    {
        std::vector<std::string> texts;
        RecordNextMenu(texts);
        Of(shown, index).ShowMenu(POINT{5, 5});
        return texts;
    }
    std::vector<Person*> Order(Plan<Time>& shown)
    {
        std::vector<Person*> people;
        for (Resource* resource : shown.GetDutySchema().GetStructure())
            people.push_back(resource->GetPerson());
        return people;
    }
    std::vector<Person*> RowOrder(DutyView& shown)
    {
        std::vector<Person*> people;
        for (PlanItemRep* rep : shown.reps)
            people.push_back(
                static_cast<ResourcePlanItemRepBehaviour*>(rep->GetBehaviour())->GetResource()->GetPerson());
        return people;
    }
    static int Links(PlanItem<Resource, Task, Time>* duty)
    {
        int links = 0;
        for (auto* requirement : duty->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                links += entry.second->GetPartner() ? 1 : 0;
        return links;
    }
};

TEST_F(DutyRowsTest, EmployeeRowMenusOfferPropertiesAssignmentsDutiesAndTheRow)
{
    const std::vector<std::string> menu{"Properties...", "Remove assignments", "Remove duties", "Select row"};
    EXPECT_EQ(MenuOf(view, 0), menu);
    EXPECT_EQ(MenuOf(templateView, 1), menu);
    Seen<SelectRowEvent, int> selected([](SelectRowEvent* e) { return e->GetRowKey(); });
    MenuOf(view, 1);
    view.GetPopupMenuRegistry().RunCommand(3004);
    EXPECT_EQ(selected.seen, (std::vector<int>{view.reps[1]->GetRow()}));
}

// "Remove duties" is one undo step; Undo gives every duty back, each shown in the row again.
TEST_F(DutyRowsTest, RemoveDutiesTakesEveryDutyOfTheEmployeeUndoably)
{
    AddDuty(plan, annaPlan, Range<Time>(Day(3, 6), Day(3, 14)));
    AddDuty(plan, annaPlan, Range<Time>(Day(5, 6), Day(5, 14)));
    AddDuty(plan, boPlan, Range<Time>(Day(5, 6), Day(5, 14)));
    view.Refresh();
    RunPendingMessages();
    ASSERT_EQ(Bars(view, annaPlan), 2);
    MenuOf(view, 0);
    view.GetPopupMenuRegistry().RunCommand(3003);
    EXPECT_EQ(plan.GetDutySchema().FindRow(annaPlan)->Count(), 0u);
    EXPECT_EQ(plan.GetDutySchema().FindRow(boPlan)->Count(), 1u);
    EXPECT_EQ(Bars(view, annaPlan), 0);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(plan.GetDutySchema().FindRow(annaPlan)->Count(), 2u);
    EXPECT_EQ(Bars(view, annaPlan), 2);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));

    // An employee without duties: still one undoable step, which changes nothing.
    MenuOf(templateView, 0);
    templateView.GetPopupMenuRegistry().RunCommand(3003);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&dutyTemplate));
}

TEST_F(DutyRowsTest, RemoveAssignmentsFreesEveryLinkOfTheEmployeeUndoably)
{
    auto* item = AddItem(0, Range<Time>(Day(3, 8), Day(3, 16)));
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(3, 6), Day(3, 18)));
    model_fixture::Pair(*item->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    MenuOf(view, 0);
    view.GetPopupMenuRegistry().RunCommand(3002);
    EXPECT_EQ(Links(duty), 0);
    EXPECT_EQ(plan.GetDutySchema().FindRow(annaPlan)->Count(), 1u);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Links(duty), 1);
}

TEST_F(DutyRowsTest, AHeaderClickPicksTheEmployeeAndOneEditorServesEveryRow)
{
    Seen<PersonSelectedEvent, Person*> picked([](PersonSelectedEvent* e) { return e->GetPerson(); });
    Of(view, 1).OnHeaderClick();
    EXPECT_EQ(picked.seen, (std::vector<Person*>{bo.get()}));
    Of(view, 0).OnHeaderDoubleClick();
    ModeLessDialogEmployee* editor = DialogEmployeeHandler::Instance().GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEmployee(), anna.get());
    MenuOf(templateView, 1);
    templateView.GetPopupMenuRegistry().RunCommand(3000);
    EXPECT_EQ(DialogEmployeeHandler::Instance().GetEditor(), editor);
    EXPECT_EQ(editor->GetEmployee(), bo.get());
    editor->CloseNow();
    EXPECT_EQ(DialogEmployeeHandler::Instance().GetEditor(), nullptr);
}

TEST_F(DutyRowsTest, AChangedEmployeeRedrawsTheHeadersOfItsRows)
{
    Seen<RedrawHeaderEvent, std::pair<CWnd*, int>> redrawn([](RedrawHeaderEvent* e) {
        return std::pair<CWnd*, int>{e->GetView(), e->GetRowKey()};
    });
    PublishEvent(new PersonAttributesChangedEvent(bo.get()));
    EXPECT_EQ(redrawn.seen,
              (std::vector<std::pair<CWnd*, int>>{{&view, view.reps[1]->GetRow()},
                                                  {&templateView, templateView.reps[1]->GetRow()}}));
}

// A header dragged below another row reorders the employees of the plan, undoably; no employee
// row can become another's child, and a row dragged out of the grid removes its employee.
TEST_F(DutyRowsTest, DraggingHeadersReordersAndRemovesEmployees)
{
    const std::vector<Person*> before{anna.get(), bo.get()};
    const std::vector<Person*> after{bo.get(), anna.get()};
    EXPECT_EQ(view.SendMessage(PGM_MAKECHILDROW, static_cast<WPARAM>(view.reps[0]->GetRow()),
                               view.reps[1]->GetRow()),
              0);
    EXPECT_EQ(Order(plan), before);

    view.SendMessage(PGM_MOVEROWAFTER, static_cast<WPARAM>(view.reps[0]->GetRow()), view.reps[1]->GetRow());
    EXPECT_EQ(Order(plan), after);
    RunPendingMessages();
    EXPECT_EQ(RowOrder(view), after);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Order(plan), before);
    RunPendingMessages();
    EXPECT_EQ(RowOrder(view), before);

    // A row whose employee left the list says so until the view is built again.
    auto& bosRow = static_cast<ResourcePlanItemRepBehaviour&>(Of(view, 1));
    EXPECT_EQ(bosRow.ContainsResource(), 1);
    DoCommand(new StructureRemoveResourceCommand(&plan.GetDutySchema().GetStructure(), boPlan));
    EXPECT_EQ(bosRow.ContainsResource(), 0);
    EXPECT_EQ(static_cast<ResourcePlanItemRepBehaviour&>(Of(view, 0)).ContainsResource(), 1);
    GetUndoRegistry().Undo(&plan);
    RunPendingMessages();

    view.SendMessage(PGM_DELETEROW, static_cast<WPARAM>(view.reps[1]->GetRow()));
    RunPendingMessages();
    EXPECT_EQ(Order(plan), (std::vector<Person*>{anna.get()}));
    EXPECT_EQ(RowOrder(view), (std::vector<Person*>{anna.get()}));
    GetUndoRegistry().Undo(&plan);
    RunPendingMessages();
    EXPECT_EQ(RowOrder(view), before);
}

// A dropped employee joins the list the same way wherever it lands; its new resource goes to the
// first command, and a row that places nothing frees it.
TEST_F(DutyRowsTest, AnAddRowHandsItsNewResourceToTheFirstAddCommand)
{
    Person cy(7, "Cy Moss", "CM", 0);
    auto* rep = new PlanItemRep(&view);
    auto* add = new PlanAddRow(&view, rep, &plan.GetDutySchema().GetStructure(), &cy);
    rep->SetBehaviour(add);
    ASSERT_NE(add->GetResource(), nullptr);
    EXPECT_EQ(add->GetResource()->GetId(), 0);
    EXPECT_EQ(add->GetResource()->GetPeriod().From(), Day(1));
    EXPECT_EQ(add->CreateRemoveCommand(), nullptr);
    Command* command = add->CreateMoveAfterCommand(view.reps[0]);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(add->GetResource(), nullptr);
    EXPECT_EQ(add->CreateMoveToTopCommand(), nullptr);
    DoCommand(command);
    EXPECT_EQ(plan.GetDutySchema().GetStructure().Count(), 3u);
    GetUndoRegistry().Clear(&plan);

    auto* idle = new PlanItemRep(&view);
    idle->SetBehaviour(new PlanAddRow(&view, idle, &plan.GetDutySchema().GetStructure(), &cy));
    // The row goes with the view; the sanitizer's leak check sees that its resource goes too.
}

// An employee let go between two rows stays there: the grid puts the add row after the upper row, and
// the command that adds the resource learns its place from the rows, the add row among them.
TEST_F(DutyRowsTest, AnEmployeeDroppedBetweenTwoRowsStaysThere)
{
    Person cy(7, "Cy Moss", "CM", 0);
    auto* rep = new PlanItemRep(&view);
    rep->SetBehaviour(new PlanAddRow(&view, rep, &plan.GetDutySchema().GetStructure(), &cy));
    rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
    view.SendMessage(PGM_MOVEROWAFTER, static_cast<WPARAM>(rep->GetRow()), view.reps[0]->GetRow());
    EXPECT_EQ(Order(plan), (std::vector<Person*>{anna.get(), &cy, bo.get()}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Order(plan), (std::vector<Person*>{anna.get(), bo.get()}));
    RunPendingMessages();
    GetUndoRegistry().Clear(&plan);
}

// "Show assignments" on a project bar marks the employee's pieces of that activity; asked again
// it takes the marks away, and any change of the plan ends them.
TEST_F(DutyRowsTest, IndicatedActivitiesMarkTheirPiecesUntilAskedAgainOrThePlanChanges)
{
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    auto* item = AddItem(0, Range<Time>(Day(3, 8), Day(3, 16)));
    item->SetProjectActivity(activity);
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(3, 6), Day(3, 18)));
    model_fixture::Pair(*item->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    view.Refresh();
    RunPendingMessages();
    auto marks = [this](int index) {
        CountMarks count;
        view.reps.at(static_cast<std::size_t>(index))->GetPicture()->AcceptAll(&count);
        return count.count;
    };
    PublishEvent(new IndicateProjectActivityEvent(activity));
    EXPECT_EQ(marks(0), 1);
    EXPECT_EQ(marks(1), 0);
    PublishEvent(new IndicateProjectActivityEvent(activity));
    EXPECT_EQ(marks(0), 0);
    PublishEvent(new IndicateProjectActivityEvent(activity));
    EXPECT_EQ(marks(0), 1);
    PublishEvent(new PersonReleasedEvent(boPlan, bo.get()));
    EXPECT_EQ(marks(0), 0);
    item->ReleaseProjectActivity();
}

// In a collapsed row a duty shows as one bar: "Show assignments" marks the bar of a duty that works
// for the activity, and asked again unmarks it; each time the row is painted at once.
TEST_F(DutyRowsTest, InACollapsedRowTheBarOfADutyWorkingForTheActivityIsMarked)
{
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    auto* item = AddItem(0, Range<Time>(Day(3, 8), Day(3, 16)));
    item->SetProjectActivity(activity);
    // Two competences: the duty has two requirements and the closed row shows it as one bar.
    anna->GetRequirements().push_back(std::make_unique<ResourceRequirement>(2, "Second"));
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(3, 6), Day(3, 18)));
    ASSERT_EQ(duty->GetRequirements().Count(), 2u);
    model_fixture::Pair(*item->GetRequirements().At(0), *duty->GetRequirements().At(1),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    view.Refresh();
    RunPendingMessages();
    ASSERT_TRUE(view.reps.at(0)->GetCollapsedHandler().IsCollapsed());
    auto marks = [this] {
        CountMarks count;
        view.reps.at(0)->GetPicture()->AcceptAll(&count);
        return count.count;
    };
    auto pixels = [this] {
        view.UpdateWindow();
        return WindowTable::Instance().Find(view.m_hWnd)->backing.copy();
    };
    auto repainted = [&] {
        view.Invalidate(FALSE);
        return pixels();
    };
    const QImage plain = pixels();
    for (const int expected : {1, 0}) {
        SCOPED_TRACE(expected);
        PublishEvent(new IndicateProjectActivityEvent(activity));
        RunPendingMessages();
        EXPECT_EQ(marks(), expected);
        const QImage shown = pixels();
        EXPECT_EQ(shown, repainted());
        EXPECT_EQ(shown == plain, expected == 0);
    }
    item->ReleaseProjectActivity();
}

// The marks one change of the plan takes off several rows are painted in one go once it is over,
// and the pane then shows what a full repaint shows; rows without marks are not painted again.
TEST_F(DutyRowsTest, MarksTakenOffByAChangeArePaintedTogetherAsAFullRepaintPaintsThem)
{
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    std::vector<PlanItem<Task, Resource, Time>*> items;
    // Anna on the first task's item, Bo on the second's.
    for (Resource* employee : {annaPlan, boPlan}) {
        auto* item = AddItem(static_cast<int>(items.size()), Range<Time>(Day(3, 8), Day(3, 16)));
        item->SetProjectActivity(activity);
        auto* duty = AddDuty(plan, employee, Range<Time>(Day(3, 6), Day(3, 18)));
        model_fixture::Pair(*item->GetRequirements().At(0), *duty->GetRequirements().At(0),
                            Range<Time>(Day(3, 10), Day(3, 12)));
        items.push_back(item);
    }
    view.Refresh();
    RunPendingMessages();
    auto pixels = [this] {
        view.UpdateWindow();
        return WindowTable::Instance().Find(view.m_hWnd)->backing.copy();
    };
    auto marks = [this] {
        CountMarks count;
        for (PlanItemRep* rep : view.reps)
            rep->GetPicture()->AcceptAll(&count);
        return count.count;
    };
    const QImage plain = pixels();
    PublishEvent(new IndicateProjectActivityEvent(activity));
    RunPendingMessages();
    ASSERT_EQ(marks(), 2);

    Seen<DoRedrawItemEvent, int> postings([](DoRedrawItemEvent* e) { return e->GetRowKey(); });
    redraws.entries.clear();
    PublishEvent(new PersonReleasedEvent(boPlan, bo.get()));
    EXPECT_EQ(redraws.Taken().size(), 2u);
    RunPendingMessages();
    EXPECT_EQ(postings.seen.size(), 1u);
    EXPECT_EQ(marks(), 0);
    const QImage coalesced = pixels();
    EXPECT_EQ(coalesced, plain);
    view.Invalidate(FALSE);
    EXPECT_EQ(pixels(), coalesced);

    PublishEvent(new PersonReleasedEvent(boPlan, bo.get()));
    EXPECT_TRUE(redraws.Taken().empty());
    for (auto* item : items)
        item->ReleaseProjectActivity();
}

// A scroll moves the painted pixels and paints only the new columns: the rows then show what a
// full repaint at the same first column shows, to the left and to the right, by a week and by a
// day, with duties that reach across the edges of the painted strips.
TEST_F(DutyRowsTest, AScrolledPaneShowsWhatAFullRepaintAtTheSameColumnShows)
{
    for (int day = 1; day <= 30; ++day)
        AddDuty(plan, annaPlan, Range<Time>(Day(day, 6), Day(day, 18)));
    for (int day : {2, 6, 13, 20, 27})
        AddDuty(plan, boPlan, Range<Time>(Day(day, 12), Day(day + 2, 12)));
    view.Refresh();
    RunPendingMessages();
    // Narrow columns with a line each week, and wide ones with dotted lines inside each day.
    for (const int width : {30, 150}) {
        view.SetColumnWidth(width);
        view.SetFirstColumn(0);
        RunPendingMessages();
        view.UpdateWindow();
        // The rows' cells: the column headers of this view hold no captions.
        RECT cells{};
        view.GetCellAreaRect(cells);
        const QRect area(cells.left, cells.top, cells.right - cells.left, cells.bottom - cells.top);
        auto pixels = [&] { return WindowTable::Instance().Find(view.m_hWnd)->backing.copy(area); };
        for (const int first : {7, 14, 13, 6, 0}) {
            view.SetFirstColumn(first);
            RunPendingMessages();
            view.UpdateWindow();
            ASSERT_EQ(view.GetFirstColumn(), first);
            const QImage scrolled = pixels();
            view.Invalidate(TRUE);
            view.UpdateWindow();
            EXPECT_EQ(pixels(), scrolled) << "columns of " << width << ", first column " << first;
        }
    }
}

// Duty types dragged onto an employee row become a duty there, as stamps do.
TEST_F(DutyRowsTest, ADutyTypeDroppedOnAnEmployeeRowBecomesItsDuty)
{
    DragSession session(5, &early, &view);
    std::unique_ptr<IPlanViewDropTargetImpl> target(view.CreateDropTargetImpl(&session, nullptr));
    ASSERT_NE(target, nullptr);
    const POINT point = view.At(1, 9);
    // As the drag loop does: the view is entered, then the cursor moves over it.
    target->Enter(&view, &session, point);
    EXPECT_EQ(target->Over(&view, &session, point), 1);
    EXPECT_EQ(Of(view, 1).CanDropOnHeader(5, reinterpret_cast<LPARAM>(&early), point), 0);
    std::unique_ptr<Command> drop(target->Drop(&view, &session, point));
    ASSERT_NE(drop, nullptr);
    DoCommand(drop.release());
    EXPECT_EQ(plan.GetDutySchema().FindRow(boPlan)->Count(), 1u);
    EXPECT_EQ(target->Over(&view, &session, point), 0);
    // The drag leaves: its cursor tooltip goes with it.
    target->Leave(&view);
    EXPECT_EQ(Bars(view, boPlan), 1);
}
} // namespace
