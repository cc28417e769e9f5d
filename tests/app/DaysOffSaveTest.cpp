/*
 * Follows one drag of an activity from the command to the database and back. The fixture sets up
 * the days off and a stored plan; the test builds two linked activities, saves and reopens, moves
 * the first through the moving graph, and compares the bars in memory and after a second
 * reopening. Reopening replaces the plan's objects, so activities are found again by the ids noted
 * after the first save.
 */
#include "ActivityWithId.h"
#include "MarkDirty.h"
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "app/settings/Options.h"
#include "commands/activity-dates/MovingProject.h"
#include "commands/composite/CommandHooks.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/SpecialDayManager.h"
#include "db/plan/PlanRegister.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// The bars of an activity as "month/day" texts.
std::vector<std::string> Bars(const ProjectActivity<Time>* activity)
{
    std::vector<std::string> days;
    for (const auto& entry : activity->PlanItemsRef())
        days.push_back(std::to_string(entry.first.Month()) + "/" + std::to_string(entry.first.Day()));
    return days;
}

// A plan from 27 May to the end of June 2024 with one task row, weekends off and a closure of
// special days on the weekdays of 10 to 21 June, stored in the database as the program keeps them.
class DaysOffSaveTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        GetOptions().SetHasWeekEnd(1);
        // 96 is 32 + 64, bits 5 and 6: Saturday and Sunday.
        GetOptions().SetWeekProfile(96);
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        row = std::make_unique<PlanID>(0, "June", Range<Time>(Date(2024, 5, 27), Date(2024, 7, 1)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        std::vector<Time> closure;
        // 10 June 2024 is a Monday, which Weekday() counts as 0, so 15 and 16 June drop out and
        // ten days remain.
        for (int day = 10; day <= 21; ++day)
            if (Date(2024, 6, day).Weekday() < 5) closure.push_back(Date(2024, 6, day));
        GetSpecialDayManager().SetSpecialDates(closure);
    }
    void TearDown() override
    {
        // Emptied before the base class detaches the manager's storage and closes the connection.
        GetSpecialDayManager().SetSpecialDates({});
        PlanDatabaseTest::TearDown();
    }

    ActualPlan& Reopen()
    {
        ClosePlan();
        OpenPlan(*row);
        return *GetActualPlan();
    }

    ProjectActivity<Time>* AddActivity(ActualPlan& plan, Project<Time>& project, const char* title,
                                       const std::vector<Time>& days)
    {
        auto* activity = new ProjectActivity<Time>(&project, team->GetRequirements());
        activity->TitleRef().AssignChars(title);
        project.AddActivity(activity);
        auto* taskRow = plan.GetActivitySchema().Front();
        for (const Time& day : days) {
            const Range<Time> period(day, Time(day).AddDays(1));
            auto* item =
                new PlanItem<Task, Resource, Time>(taskRow, period, taskRow->GetItem()->GetTypeEntries());
            taskRow->Insert(period.From(), item);
            item->SetProjectActivity(activity);
        }
        return activity;
    }

    TaskType* team = nullptr;
    std::unique_ptr<PlanID> row;
};
} // namespace

// A drag of the predecessor one day later, run as the gesture's release runs it, pushes its
// successor over the closure with all five of its working days; the save keeps the bars, and the
// plan reopened shows the same bars.
TEST_F(DaysOffSaveTest, AMoveAcrossTheClosureIsSavedAndReopenedWithTheSameBars)
{
    OpenPlan(*row);
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team, row->period));
    plan.GetActivitySchema().CreateRows();
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    project->TitleRef().AssignChars("Bridge");
    plan.GetProjectList().Append(project);
    auto* before = AddActivity(
        plan, *project, "Deck",
        {Date(2024, 5, 27), Date(2024, 5, 28), Date(2024, 5, 29), Date(2024, 5, 30), Date(2024, 5, 31)});
    auto* after = AddActivity(
        plan, *project, "Rail",
        {Date(2024, 6, 3), Date(2024, 6, 4), Date(2024, 6, 5), Date(2024, 6, 6), Date(2024, 6, 7)});
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, before, after, 0, 0));
    MarkEverything(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // Read after the save and before Reopen, because before and after point into the plan it
    // closes.
    const int deckId = before->GetId();
    const int railId = after->GetId();

    ActualPlan& loaded = Reopen();
    Project<Time>* bridge = loaded.GetProjectList().Front();
    ProjectActivity<Time>* deck = ActivityWithId(*bridge, deckId);
    ASSERT_NE(deck, nullptr);
    MovingProject<Time> graph(deck, 1);
    // Lift, pivot, move and put back run in this order. The pivot is the day taken hold of, 27
    // May, so a move to 28 May shifts by one day.
    graph.Lift();
    graph.GetRoot()->TakePivotInitializer()->Initialize(Day<Time>(Date(2024, 5, 27)));
    ASSERT_EQ(graph.MoveTo(Day<Time>(Date(2024, 5, 28)), 0), 1);
    graph.PutBack();
    auto* composite = new ProjectCompositeCommand<Time>(bridge);
    MoveProjectActivityCommandPolicy<Time, EmptyCommandAspect> move;
    // The graph still knows the move after PutBack; the bars change when the composite runs, as
    // one command.
    graph.MakeCommands<EmptyCommandAspect>(move, *composite);
    DoCommand(composite);
    // 28 to 31 May are four days; the fifth skips the weekend of 1 and 2 June.
    const std::vector<std::string> deckBars{"5/28", "5/29", "5/30", "5/31", "6/3"};
    // Rail's start goes from 3 to 6 June, the same three calendar days as Deck's last bar. Two
    // days fit before the weekend; the next open day after the closure and the weekend of 22 and
    // 23 June is 24 June.
    const std::vector<std::string> railBars{"6/6", "6/7", "6/24", "6/25", "6/26"};
    EXPECT_EQ(Bars(deck), deckBars);
    EXPECT_EQ(Bars(ActivityWithId(*bridge, railId)), railBars);
    // No MarkEverything here: the save relies on the command having marked what it changed.
    ASSERT_TRUE(SaveOpenPlan());

    ActualPlan& again = Reopen();
    Project<Time>* reloaded = again.GetProjectList().Front();
    ASSERT_NE(ActivityWithId(*reloaded, deckId), nullptr);
    ASSERT_NE(ActivityWithId(*reloaded, railId), nullptr);
    EXPECT_EQ(Bars(ActivityWithId(*reloaded, deckId)), deckBars);
    EXPECT_EQ(Bars(ActivityWithId(*reloaded, railId)), railBars);
    // No message box came up in the whole run, the saves included.
    EXPECT_TRUE(messages.empty());
}
