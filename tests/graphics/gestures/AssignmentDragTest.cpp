/*
 * Checks what a mouse press without Shift starts on the bars of assignments: a drag, identified by
 * its kind number and the object it carries. A small plan or template with one task and one
 * employee is built first, then the row picture builders draw it into a row rep, and a press is
 * sent to the graphic found at a chosen day's noon. The resulting scenario is compared with the
 * pieces of the same plan by address, so an equal but different piece would fail. The same helpers
 * serve dated plans and templates through the time type parameter.
 */
#include "../../core/ModelFixture.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/bars/AssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/gestures/DragDropScenarioBase.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "graphics/projects/HideDecorator.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using model_fixture::Date;
using ActivityPiece = AssignmentGraphic<Task, Resource, Time>;

template <class TimeT> TimeT Day(int n);
template <> Time Day<Time>(int n)
{
    // Dividing minutes by 1440 gives whole days, so n counts from 1 March 2024: Day<Time>(1) is
    // midnight at the start of 2 March. A template's day n is simply a span of n days.
    return Time(Date(2024, 3, 1).ToMinutes() / 1440 + n, 0);
}
template <> TimeSpan Day<TimeSpan>(int n)
{
    return TimeSpan(n, 0, 0, 0);
}

// One task and one employee of a plan or template; the task's activity over days 1 and 2 is
// staffed on day 1 by the employee's duty there, so each side has an assigned piece on day 1 and
// the activity an open piece on day 2.
template <class TimeT> struct TwoSides {
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    Person person{10, "Anna Berg", "AB", 0};
    // Takes the addresses of members declared above it, so it must stay below them: it is built
    // after them and destroyed before them.
    model_fixture::ModelPlan<TimeT> plan{&window, Range<TimeT>(Day<TimeT>(0), Day<TimeT>(7))};
    Task* task = nullptr;
    Resource* resource = nullptr;
    PlanItem<Task, Resource, TimeT>* activity = nullptr;
    PlanItem<Resource, Task, TimeT>* duty = nullptr;

    TwoSides()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team.get(), window);
        tasks.Append(task);
        // Rows are created only once the task is in the structure; Front() below then gives the
        // row for it. The duty side keeps the same order.
        plan.GetActivitySchema().CreateRows();
        auto* taskRow = plan.GetActivitySchema().Front();
        auto& resources = plan.GetDutySchema().GetStructure();
        resource = new Resource(&resources, 1, 1, &person, window);
        resources.Append(resource);
        plan.GetDutySchema().CreateRows();
        auto* dutyRow = plan.GetDutySchema().Front();

        activity = new PlanItem<Task, Resource, TimeT>(taskRow, Range<TimeT>(Day<TimeT>(1), Day<TimeT>(3)),
                                                       task->GetTypeEntries());
        (void)taskRow->Insert(activity->GetPeriod().From(), activity);
        duty = new PlanItem<Resource, Task, TimeT>(dutyRow, Range<TimeT>(Day<TimeT>(1), Day<TimeT>(2)),
                                                   person.GetRequirements());
        (void)dutyRow->Insert(duty->GetPeriod().From(), duty);
        // The pair covers day 1 only, which splits the activity's requirement into piece 0 (day 1,
        // with a partner) and piece 1 (day 2, without). The duty lasts just that day, so its piece
        // 0 spans it whole.
        model_fixture::Pair(*activity->GetRequirements().Front(), *duty->GetRequirements().Front(),
                            Range<TimeT>(Day<TimeT>(1), Day<TimeT>(2)));
    }
};

// The middle of day n in a row's logical space.
template <class TimeT> POINT Noon(int n)
{
    // 720 is half of a day's 1440 minutes, which keeps the point well away from the piece borders
    // at midnight.
    return POINT{RowMinutes(Day<TimeT>(n)) + 720, 50};
}

// Pieces of a requirement in time order.
template <class Item> auto* PieceAt(Item* item, std::size_t index)
{
    // The index must be below the number of pieces. The returned pointer is borrowed; the
    // requirement's entry keeps the piece.
    auto it = item->GetRequirements().Front()->GetAssignments().begin();
    std::advance(it, index);
    return it->second.get();
}

class AssignmentDragTest : public ::testing::Test
{
protected:
    // The recorded key state outlasts a single test, so Shift is set as up here and reset in
    // TearDown.
    void SetUp() override { RecordKeyState(VK_SHIFT, false); }
    void TearDown() override
    {
        activityRep.SetPicture(nullptr);
        dutyRep.SetPicture(nullptr);
        ResetKeyStates();
    }

    // What a press at the point starts, as the view finds it: the drag kind and payload of a drag,
    // or (-1, null) for anything else.
    std::pair<int, void*> Press(Graphic* picture, POINT point)
    {
        // The scenario is deleted on return, but the payload points into the plan and stays valid
        // for the comparison. No scenario, or one of another class, fails the cast and gives -1.
        std::unique_ptr<Scenario> scenario(
            GraphicBubbleButtonDown(picture->FindAt(point), 0, point, nullptr, nullptr));
        auto* drag = dynamic_cast<DragDropScenarioBase*>(scenario.get());
        return drag ? std::pair<int, void*>{drag->GetKind(), drag->GetPayload()}
                    : std::pair<int, void*>{-1, nullptr};
    }

    PlanItemRep activityRep{nullptr};
    PlanItemRep dutyRep{nullptr};
};
} // namespace

// Expected kinds are 1 and 2 for a plan's activity and duty pieces, 3 and 4 for a template's.
TEST_F(AssignmentDragTest, APressWithoutShiftDragsAnyPieceAsItselfWithItsSidesKind)
{
    {
        TwoSides<Time> plan;
        BuildPlanActivityPicture(nullptr, &activityRep, &plan.plan, plan.task);
        BuildPlanVagtPicture(nullptr, &dutyRep, &plan.plan, plan.resource);
        Graphic* tasks = activityRep.GetPicture();
        ASSERT_NE(nullptr, PieceAt(plan.activity, 0)->GetPartner());
        ASSERT_EQ(nullptr, PieceAt(plan.activity, 1)->GetPartner());
        EXPECT_EQ(std::make_pair(1, static_cast<void*>(PieceAt(plan.activity, 0))),
                  Press(tasks, Noon<Time>(1)))
            << "assigned";
        EXPECT_EQ(std::make_pair(1, static_cast<void*>(PieceAt(plan.activity, 1))),
                  Press(tasks, Noon<Time>(2)))
            << "open";
        EXPECT_EQ(std::make_pair(2, static_cast<void*>(PieceAt(plan.duty, 0))),
                  Press(dutyRep.GetPicture(), Noon<Time>(1)));
        // Empties both reps while the plan drawn in them still exists; the template pictures then
        // go into the same reps.
        activityRep.SetPicture(nullptr);
        dutyRep.SetPicture(nullptr);
    }
    TwoSides<TimeSpan> week;
    BuildTemplateActivityPicture(nullptr, &activityRep, &week.plan, week.task);
    BuildTemplateVagtPicture(nullptr, &dutyRep, &week.plan, week.resource);
    EXPECT_EQ(std::make_pair(3, static_cast<void*>(PieceAt(week.activity, 1))),
              Press(activityRep.GetPicture(), Noon<TimeSpan>(2)));
    EXPECT_EQ(std::make_pair(4, static_cast<void*>(PieceAt(week.duty, 0))),
              Press(dutyRep.GetPicture(), Noon<TimeSpan>(1)));
}

// Calls the bar directly, because a press through the picture at this same point finds the piece
// and gives kind 4. The bar gives kind 11, with the duty itself as payload.
TEST_F(AssignmentDragTest, ATemplateDutyIsDraggedWholeWithItsOwnKind)
{
    TwoSides<TimeSpan> week;
    BuildTemplateVagtPicture(nullptr, &dutyRep, &week.plan, week.resource);
    auto* bar = dynamic_cast<TemplateVagtGraphic*>(dutyRep.GetPicture()->GetChildren().back());
    ASSERT_NE(nullptr, bar);
    std::unique_ptr<Scenario> scenario(bar->OnButtonDown(0, Noon<TimeSpan>(1), nullptr, nullptr));
    auto* drag = dynamic_cast<DragDropScenarioBase*>(scenario.get());
    ASSERT_NE(nullptr, drag);
    EXPECT_EQ(11, drag->GetKind());
    EXPECT_EQ(static_cast<void*>(week.duty), drag->GetPayload());
}

TEST_F(AssignmentDragTest, APieceUnderAHiddenItemBarIsNeverPressed)
{
    TwoSides<Time> plan;
    BuildPlanActivityPicture(nullptr, &activityRep, &plan.plan, plan.task);
    Graphic* picture = activityRep.GetPicture();
    Graphic* bar = picture->GetChildren().back();
    new HideDecorator(bar);
    // Without the decorator both noons would start a drag of kind 1, on the assigned and the open
    // piece.
    for (int day : {1, 2}) {
        EXPECT_EQ(nullptr, dynamic_cast<ActivityPiece*>(picture->FindAt(Noon<Time>(day)))) << day;
        EXPECT_EQ(-1, Press(picture, Noon<Time>(day)).first) << day;
    }
}
