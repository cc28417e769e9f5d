/*
 * Drives a duty plan view and a duty template view through commands, undo and published events,
 * and checks which bars, row links, rebuilds and redraws follow. Most tests change the model, let
 * an event or command tell the views, then compare the bars in a row and the entries in the redraw
 * log. Reading that log empties it, so the tests read it between steps to keep the redraws of one
 * step out of the next. Rebuilds are only marked as pending until RunPendingMessages runs. Several
 * tests add a second plan, template or view to show that an event stays with the views it
 * concerns.
 */
#include "../DutyViewFixture.h"

#include "app/settings/Options.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/plan-items/TemplateMoveVagtEvent.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "commands/structure/StructureMoveResourceCommand.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "core/events/PlanAddResourceEvent.h"
#include "core/events/PlanRemoveResourceEvent.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/events/TemplateAddResourceEvent.h"
#include "core/plan/Task.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "graphics/selection/PlanViewPictureBehaviour.h"
#include "graphics/selection/PlanViewSelectionBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using model_fixture::Pair;
using Keys = std::vector<std::pair<CWnd*, int>>;

class DutyViewBehaviourTest : public DutyViewFixture
{
protected:
    // The cast is unchecked: it holds only while the fixture's view shows a plan and templateView
    // a template.
    PlanVagtViewBehaviour& PlanSide()
    {
        return static_cast<PlanVagtViewBehaviour&>(*view.GetViewBehaviour());
    }
    TemplateVagtViewBehaviour& TemplateSide()
    {
        return static_cast<TemplateVagtViewBehaviour&>(*templateView.GetViewBehaviour());
    }
    // Turns an index into reps, where 0 is Anna and 1 is Bo, into the row number that the redraw
    // log records. An index out of range throws through at().
    int RowOf(DutyView& shown, int index) { return shown.reps.at(static_cast<std::size_t>(index))->GetRow(); }
    // The redraws asked of one window. The duty plan view's rows are all drawn again on every
    // modification, which ends the marks of an indicated activity.
    Keys RedrawsOf(DutyView& shown)
    {
        // Taken hands over the whole log, so entries of other windows are dropped here too. After
        // one event, ask about one window only; a second call finds nothing.
        Keys own;
        for (const auto& entry : redraws.Taken())
            if (entry.first == &shown) own.push_back(entry);
        return own;
    }
    // Looks for at least one entry for the row and ignores others, so it can't show that a row was
    // drawn only once. It also empties the log.
    bool Redrawn(DutyView& shown, int index)
    {
        const Keys own = RedrawsOf(shown);
        return std::find(own.begin(), own.end(), Keys::value_type{&shown, RowOf(shown, index)}) != own.end();
    }
};

TEST_F(DutyViewBehaviourTest, ThePlanAndTemplateSidesAnswerTheViewsQuestions)
{
    GetOptions().SetPlanColor(RGB(250, 240, 230));
    PlanViewBehaviour* sides[] = {&PlanSide(), &TemplateSide()};
    EXPECT_EQ(PlanSide().GetBackgroundColour(), RGB(250, 240, 230));
    EXPECT_EQ(TemplateSide().GetBackgroundColour(), GetOptions().GetSkabelonColor());
    // The plan side counts from its first day, the template side from zero. Weekdays start with
    // Monday as 0, which makes the Saturday 5.
    EXPECT_EQ(PlanSide().GetOriginMinutes(), Day(1).ToMinutes());
    EXPECT_EQ(PlanSide().GetOriginWeekday(), 5); // 1 June 2024 was a Saturday.
    EXPECT_EQ(TemplateSide().GetOriginMinutes(), 0);
    EXPECT_EQ(TemplateSide().GetOriginWeekday(), 0);
    EXPECT_EQ(PlanSide().CanDragRows(), 1);
    EXPECT_EQ(TemplateSide().CanDragRows(), 0);
    EXPECT_EQ(PlanSide().GetPlanInstance(), static_cast<PlanInstance*>(&plan));
    EXPECT_EQ(TemplateSide().GetPlanInstance(), static_cast<PlanInstance*>(&dutyTemplate));
    for (PlanViewBehaviour* side : sides) {
        EXPECT_EQ(side->CanReparentRows(), 0);
        EXPECT_EQ(side->ReservedCapability(), 0);
        // The caller owns what the two Create calls return, hence the unique_ptr for each.
        std::unique_ptr<PlanViewPictureBehaviour> picture(side->CreatePictureBehaviour());
        EXPECT_EQ(picture->CanSelectByRubberBand(), 1);
        std::unique_ptr<PlanViewSelectionBehaviour> selection(picture->CreateSelectionBehaviour());
        EXPECT_EQ(selection->CanDrag(), 1);
    }
    // The pending flag ends up as the busy state of the side's own plan instance: 1 sets it, and 0
    // clears it again on the plan.
    PlanSide().SetCommandPending(1);
    TemplateSide().SetCommandPending(1);
    EXPECT_EQ(plan.IsBusy(), 1);
    EXPECT_EQ(dutyTemplate.IsBusy(), 1);
    PlanSide().SetCommandPending(0);
    EXPECT_EQ(plan.IsBusy(), 0);
}

TEST_F(DutyViewBehaviourTest, RowsTakeDragKindsOneToElevenButSixAndNine)
{
    for (DutyView* shown : {&view, &templateView})
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 300}) {
            DragSession session(kind, nullptr, shown);
            // A refused kind gives a null pointer, and an accepted one gives an object the caller
            // must free. Kind 11 is the last accepted, so 12 to 15 and 300 give null like 0, 6 and
            // 9.
            std::unique_ptr<IPlanViewDropTargetImpl> impl(shown->CreateDropTargetImpl(&session, nullptr));
            const bool taken = kind >= 1 && kind <= 11 && kind != 6 && kind != 9;
            EXPECT_EQ(impl != nullptr, taken) << kind;
        }
}

// A duty added, removed and added back through the commands shows and goes in its employee's
// row, which is drawn again each time; the other side's view is left alone.
TEST_F(DutyViewBehaviourTest, AddedAndRemovedDutiesShowAndGoInTheirEmployeesRow)
{
    auto* row = plan.GetDutySchema().FindRow(boPlan);
    DoCommand(new AddPlanItemCommand<Resource, Task, Time>(row, Range<Time>(Day(4, 6), Day(4, 14)),
                                                           bo->GetRequirements(), nullptr));
    // The schema row shows that the command changed the model; the bar counts below show that the
    // view followed.
    ASSERT_EQ(row->Count(), 1u);
    EXPECT_EQ(Bars(view, boPlan), 1);
    EXPECT_EQ(Bars(view, annaPlan), 0);
    EXPECT_TRUE(Redrawn(view, 1));

    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Bars(view, boPlan), 0);
    EXPECT_TRUE(Redrawn(view, 1));
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Bars(view, boPlan), 1);
    // Drops the redraw of the redo, so that the check after the delete can only be met by the
    // delete itself.
    redraws.Taken();

    // The duty is fetched from the row again after the undo and redo rather than through a pointer
    // kept from before. The row holds just one, so begin() is the right one.
    DoCommand(new DeletePlanItemCommand<Resource, Task, Time>(row->begin()->second.get(), 0));
    EXPECT_EQ(Bars(view, boPlan), 0);
    EXPECT_TRUE(Redrawn(view, 1));
    EXPECT_EQ(Bars(templateView, boTemplate), 0);
}

TEST_F(DutyViewBehaviourTest, EventsOfDutiesTheViewDoesNotShowChangeNothing)
{
    // A duty of an employee of another plan: no row of this view shows it.
    PlanID otherRecord{2, "Other", window, 0, PlanID::UnchangedPeriod()};
    ActualPlan other(&otherRecord);
    // Made from the same anna as the view's first row. An employee matched by that shared record
    // instead of by Resource would wrongly get a bar in Anna's row.
    Resource* stranger = AddEmployee(other, anna.get(), 1);
    other.GetDutySchema().CreateRows();
    auto* foreign = AddDuty(other, stranger, Range<Time>(Day(2, 6), Day(2, 14)));
    PublishEvent(new PlanAddResourceEvent(stranger, foreign));
    PublishEvent(new PlanMoveVagtEvent(foreign));
    EXPECT_EQ(Bars(view, annaPlan), 0);
    EXPECT_EQ(Bars(view, boPlan), 0);
    // Clears what the steps above logged, so the repeated move is tested alone for asking no
    // redraw.
    redraws.Taken();
    PublishEvent(new PlanMoveVagtEvent(foreign));
    EXPECT_TRUE(RedrawsOf(view).empty());

    // A bar already gone: the row is drawn again all the same; a move adds no bar for it.
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(2, 6), Day(2, 14)));
    // The duty went straight into the plan with no add event, so the view never built a bar for
    // it. To the view this is the same as a bar that has already gone.
    PublishEvent(new PlanRemoveResourceEvent(annaPlan, duty));
    EXPECT_TRUE(Redrawn(view, 0));
    PublishEvent(new PlanMoveVagtEvent(duty));
    EXPECT_EQ(Bars(view, annaPlan), 0);
    EXPECT_TRUE(RedrawsOf(view).empty());
}

TEST_F(DutyViewBehaviourTest, AMovedDutyGetsItsBarBuiltAgainAtItsNewTimes)
{
    // AddDuty changes only the model; the add event gives the view its bar. After the move the
    // count must still be 1, since an old bar left beside the new one would give 2.
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(2, 6), Day(2, 14)));
    PublishEvent(new PlanAddResourceEvent(annaPlan, duty));
    redraws.Taken();
    PublishEvent(new PlanMoveVagtEvent(duty));
    EXPECT_EQ(Bars(view, annaPlan), 1);
    EXPECT_EQ(RedrawsOf(view), (Keys{{&view, RowOf(view, 0)}}));
}

// Duty templates open side by side: a template duty's events change only the window of its own
// template, and plan events never reach a template window.
TEST_F(DutyViewBehaviourTest, TemplateWindowsFollowOnlyTheirOwnTemplatesDuties)
{
    // The second template has the same window and an employee made from the same anna, so only the
    // template itself tells the two windows' rows apart.
    DutyTemplateID secondRecord{8, SimpleString(), 1, window};
    DutyTemplatePlan second(secondRecord);
    Resource* secondAnna = AddEmployee(second, anna.get(), 21);
    second.GetDutySchema().CreateRows();
    DutyView secondView;
    // The template and the day count are set before the window is created, and AttachPlan comes
    // last.
    secondView.dutyTemplate = &second;
    secondView.days = 7;
    ASSERT_TRUE(secondView.CreateInParent(&frame));
    secondView.AttachPlan();

    auto* duty =
        AddDuty(dutyTemplate, annaTemplate, Range<TimeSpan>(TimeSpan(1, 6, 0, 0), TimeSpan(1, 14, 0, 0)));
    PublishEvent(new TemplateAddResourceEvent(annaTemplate, duty));
    EXPECT_EQ(Bars(templateView, annaTemplate), 1);
    EXPECT_EQ(Bars(secondView, secondAnna), 0);
    // Adding and moving must each ask for exactly this one row. Each comparison empties the log,
    // so the second can't pass on the first one's entry.
    const Keys templateRow{{&templateView, RowOf(templateView, 0)}};
    EXPECT_EQ(RedrawsOf(templateView), templateRow);
    PublishEvent(new TemplateMoveVagtEvent(duty));
    EXPECT_EQ(RedrawsOf(templateView), templateRow);
    EXPECT_EQ(Bars(templateView, annaTemplate), 1);

    auto* planDuty = AddDuty(plan, annaPlan, Range<Time>(Day(2, 6), Day(2, 14)));
    PublishEvent(new PlanAddResourceEvent(annaPlan, planDuty));
    EXPECT_EQ(Bars(view, annaPlan), 1);
    EXPECT_EQ(Bars(templateView, annaTemplate), 1);
    EXPECT_TRUE(RedrawsOf(templateView).empty());
    // Closes the window while the template it shows is still alive.
    secondView.DestroyWindow();
}

// A change of one plan's employee list rebuilds that plan's views only.
TEST_F(DutyViewBehaviourTest, AChangedEmployeeListRebuildsTheViewsOfItsPlanOnly)
{
    // One reordering: the employee list to change, the employee to move in it, and which of the
    // two views must then have a refresh pending.
    struct Case {
        Structure<Resource>* structure;
        Resource* moved;
        bool planRebuilt;
        bool templateRebuilt;
    };
    const Case cases[] = {
        {&plan.GetDutySchema().GetStructure(), boPlan, true, false},
        {&dutyTemplate.GetDutySchema().GetStructure(), boTemplate, false, true},
    };
    for (const Case& c : cases) {
        DoCommand(new StructureMoveResourceCommand(c.structure, c.moved));
        EXPECT_EQ(view.IsRefreshPending() != 0, c.planRebuilt);
        EXPECT_EQ(templateView.IsRefreshPending() != 0, c.templateRebuilt);
        // Carries out the pending refresh and so clears the flag; otherwise the checks after the
        // undo would pass on what the move left behind.
        RunPendingMessages();
        // Undo works per plan instance, so the instance is chosen by comparing the list's address:
        // the first case undoes on plan, the second on dutyTemplate.
        GetUndoRegistry().Undo(c.structure == &plan.GetDutySchema().GetStructure()
                                   ? static_cast<PlanInstance*>(&plan)
                                   : static_cast<PlanInstance*>(&dutyTemplate));
        EXPECT_EQ(view.IsRefreshPending() != 0, c.planRebuilt);
        EXPECT_EQ(templateView.IsRefreshPending() != 0, c.templateRebuilt);
        RunPendingMessages();
    }
}

// Two views of one plan each link the rows they show from the top: the first employee of each
// has none above it.
TEST_F(DutyViewBehaviourTest, EveryViewLinksItsRowsWithAWalkOfItsOwn)
{
    DutyView second;
    second.plan = &plan;
    ASSERT_TRUE(second.CreateInParent(&frame));
    second.AttachPlan();
    // The links are first set the wrong way round, with Bo above Anna, so the event has to correct
    // both. A walk that ran on from the last row of one view into the next would again put Bo
    // above Anna, which is the value the check rules out.
    annaPlan->SetPrecedingResource(boPlan);
    boPlan->SetPrecedingResource(nullptr);
    // Also set backwards, but as a marker: it must survive, because the event names the plan's
    // list only.
    annaTemplate->SetPrecedingResource(boTemplate);
    PublishEvent(new ResourceStructureReorderEvent(&plan.GetDutySchema().GetStructure()));
    EXPECT_EQ(annaPlan->GetPrecedingResource(), nullptr);
    EXPECT_EQ(boPlan->GetPrecedingResource(), annaPlan);
    // Another plan's list is not walked.
    EXPECT_EQ(annaTemplate->GetPrecedingResource(), boTemplate);
    second.DestroyWindow();
}

// A row is drawn again once however many of its pieces serve tasks of the work team.
TEST_F(DutyViewBehaviourTest, AChangedWorkTeamRedrawsEachRowShowingItsWorkOnce)
{
    // Anna's duty spans days 2 and 3 and serves task 0 on both, so her row has two pieces of that
    // work. Bo's duty serves task 1, and his row must stay out of the team's redraw.
    auto item = [&](int task, int day) { return AddItem(task, Range<Time>(Day(day, 6), Day(day, 14))); };
    auto* annaDuty = AddDuty(plan, annaPlan, Range<Time>(Day(2, 6), Day(3, 14)));
    Pair(*item(0, 2)->GetRequirements().At(0), *annaDuty->GetRequirements().At(0),
         Range<Time>(Day(2, 6), Day(2, 14)));
    Pair(*item(0, 3)->GetRequirements().At(0), *annaDuty->GetRequirements().At(0),
         Range<Time>(Day(3, 6), Day(3, 14)));
    auto* boDuty = AddDuty(plan, boPlan, Range<Time>(Day(2, 6), Day(2, 14)));
    Pair(*item(1, 2)->GetRequirements().At(0), *boDuty->GetRequirements().At(0),
         Range<Time>(Day(2, 6), Day(2, 14)));
    // The pairings were made without events, so the view is rebuilt to show them, and the redraws
    // of that rebuild are then thrown away.
    view.Refresh();
    RunPendingMessages();
    redraws.Taken();

    PublishEvent(new TaskAttributesChangedEvent(team.get()));
    // Compares the whole log instead of one window's share: a second entry for Anna's row, one for
    // Bo's or one from the template window would fail.
    EXPECT_EQ(redraws.Taken(), (Keys{{&view, RowOf(view, 0)}}));
    // A change to the employee himself redraws just his own row, whatever tasks his duty serves.
    PublishEvent(new ResourceAttributesChangedEvent(boPlan));
    EXPECT_EQ(redraws.Taken(), (Keys{{&view, RowOf(view, 1)}}));
}
} // namespace
