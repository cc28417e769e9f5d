#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../DropPlan.h"
#include "../PlanDump.h"
#include "../StatusTexts.h"
#include "TempFolder.h"

#include "app/settings/Options.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/activity-dates/DropProjectActivityAbeCommand.h"
#include "commands/activity-dates/DropProjectActivityCommand.h"
#include "commands/activity-dates/MoveProjectActivityCommand.h"
#include "commands/composite/ChildCommands.h"
#include "commands/composite/ChildListCommand.h"
#include "commands/composite/CommandHooks.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/projects/Project.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A container changes the plan with all of its children or with none: a child that refuses makes
// it undo the children it ran, last to first, and answer 0. Each command below is built on a plan
// that takes it, then a day it lays a bar on is taken before it runs, so that its second (or a
// later) child refuses: the plan stays exactly as it was, the invariants hold, and no assertion
// decides it (this build has them on, a planner's has them off: the answer is the same).
namespace
{
using plan_dump::Dump;
using Days = Range<Day<Time>>;

std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> Taken()
{
    return std::exchange(Log(), {});
}

// Answers its result to Do and to Reapply, and logs each call.
class Child : public Command
{
public:
    Child(std::string name, int result) : Command(0), name_(std::move(name)), result_(result) {}
    int Do() override
    {
        Log().push_back(name_ + ".do");
        return result_;
    }
    void Undo() override { Log().push_back(name_ + ".undo"); }
    int Reapply() override
    {
        Log().push_back(name_ + ".redo");
        return result_;
    }

private:
    std::string name_;
    int result_;
};

Day<Time> JuneDay(int day)
{
    return Day<Time>(June(day));
}

Range<Time> WholeJune(int day)
{
    return activity_days::WholeDay(JuneDay(day));
}

Days JuneDays(int from, int to)
{
    return Days(JuneDay(from), JuneDay(to));
}

std::string DaysOf(const ProjectActivity<Time>& activity)
{
    std::string text;
    for (const auto& entry : activity.PlanItemsRef())
        text += (text.empty() ? "" : " ") + std::to_string(entry.first.Day());
    return text;
}

// June 2024, weekends off (the 3rd a Monday): the project's activity on task row 0 on the 3rd and
// the 4th; row 1 free.
class RefusalAsAWhole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hasWeekEnd_ = GetOptions().GetHasWeekEnd();
        profile_ = GetOptions().GetWeekProfile();
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        project = new Project<Time>(&plan.plan, &plan.plan.projects);
        plan.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project, plan.team->GetRequirements());
        project->AddActivity(activity);
        for (int day : {3, 4})
            plan.Activity(WholeJune(day), 0)->SetProjectActivity(activity);
    }
    void TearDown() override
    {
        GetOptions().SetHasWeekEnd(hasWeekEnd_);
        GetOptions().SetWeekProfile(profile_);
    }
    std::string Model() { return Dump(plan.plan, &plan.plan.projects); }
    // Runs the command whose child will meet the taken day: it answers 0 and changes nothing,
    // and the same holds when it is run again.
    void ExpectRefusedWhole(Command& command, const std::string& before)
    {
        EXPECT_EQ(command.Do(), 0);
        EXPECT_EQ(Model(), before);
        EXPECT_TRUE(PlanInvariants(plan.plan));
        command.Undo();
        EXPECT_EQ(Model(), before);
        EXPECT_EQ(command.Reapply(), 0);
        EXPECT_EQ(Model(), before);
        EXPECT_TRUE(PlanInvariants(plan.plan));
    }

    ScopedUserFolders folders;
    DropPlan plan;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;

private:
    int hasWeekEnd_ = 0;
    int profile_ = 0;
};
} // namespace

TEST(ChildCommandsRefusal, ASecondChildThatRefusesUndoesTheFirstAndRefusesTheWhole)
{
    ChildCommands children;
    children.Add(std::make_unique<Child>("a", 1));
    children.Add(std::make_unique<Child>("b", 0));
    children.Add(std::make_unique<Child>("c", 1));
    Taken();
    EXPECT_FALSE(children.DoAll());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.do", "b.do", "a.undo"}));
    EXPECT_FALSE(children.RedoAll());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.redo", "b.redo", "a.undo"}));
}

TEST(ChildCommandsRefusal, AListCommandAnswersWhatItsChildrenAnswer)
{
    ChildListCommand refused(0);
    ChildListCommand done(0);
    for (ChildListCommand* list : {&refused, &done})
        const_cast<ChildCommands&>(list->GetChildren()).Add(std::make_unique<Child>("a", 1));
    const_cast<ChildCommands&>(refused.GetChildren()).Add(std::make_unique<Child>("b", 0));
    Taken();
    EXPECT_EQ(refused.Do(), 0);
    refused.Undo();
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.do", "b.do", "a.undo"})) << "nothing to undo after";
    EXPECT_EQ(done.Do(), 1);
    done.Undo();
    EXPECT_EQ(done.Reapply(), 1);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.do", "a.undo", "a.redo"}));
}

TEST(ChildCommandsRefusal, AGesturesCompositeRefusesAsAWholeAndAPlainOneCountsItsChildren)
{
    CompositeCommand whole(0, CompositeCommand::Refusal::Whole);
    CompositeCommand each(0);
    for (CompositeCommand* composite : {&whole, &each}) {
        composite->Add(new Child("a", 1));
        composite->Add(new Child("b", 0));
        composite->Add(new Child("c", 1));
    }
    Taken();
    EXPECT_EQ(whole.Do(), 0);
    EXPECT_TRUE(whole.WasRefused());
    EXPECT_EQ(whole.HasEffect(), 0);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.do", "b.do", "a.undo"}));
    EXPECT_EQ(each.Do(), 2);
    EXPECT_FALSE(each.WasRefused());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"a.do", "b.do", "c.do"}));
}

// The move of the activity to the 4th and 5th: the bar of the 3rd goes, one comes on the 5th,
// which another bar takes before the move runs.
TEST_F(RefusalAsAWhole, AMoveWhoseNewBarsDayIsTakenChangesNothing)
{
    MoveProjectActivityCommand<Time, EmptyCommandAspect> move(activity, JuneDays(4, 6), 0);
    ASSERT_EQ(move.IsPlaced(), 1);
    ASSERT_EQ(move.GetChildren().Count(), 2u);
    plan.Activity(WholeJune(5), 0);
    ExpectRefusedWhole(move, Model());
    EXPECT_EQ(DaysOf(*activity), "3 4");
}

// The drop of the activity onto row 1 from the 10th: both bars go and two come on the 10th and
// 11th; the 11th is taken first.
TEST_F(RefusalAsAWhole, ADropWhoseSecondNewBarsDayIsTakenChangesNothing)
{
    DropProjectActivityCommand<Time, EmptyCommandAspect> drop(plan.taskRows[1], activity, JuneDay(10),
                                                              JuneDays(10, 12), 0);
    ASSERT_EQ(drop.IsPlaced(), 1);
    plan.Activity(WholeJune(11), 1);
    ExpectRefusedWhole(drop, Model());
    EXPECT_EQ(DaysOf(*activity), "3 4");
    EXPECT_EQ(activity->GetRow(), plan.taskRows[0]);
}

// An Abe of three working days dropped onto row 1 on the 10th: its bars come on the 10th to the
// 12th; the 11th is taken first. The Abe stays.
TEST_F(RefusalAsAWhole, AnAbesDropWhoseSecondDayIsTakenLeavesTheAbe)
{
    auto* shown = new ProjectActivity<Time>(project, plan.team->GetRequirements());
    project->AddActivity(shown);
    auto* abe = new ProjectActivityAbe<Time>(shown, plan.taskRows[0]);
    abe->SetRange(JuneDays(17, 20));
    abe->WorkingDays() = 3;
    abe->TakeOver();
    DropProjectActivityAbeCommand<Time, EmptyCommandAspect> drop(plan.taskRows[1], abe, JuneDay(10),
                                                                 JuneDays(10, 13), 0);
    ASSERT_EQ(drop.IsPlaced(), 1);
    plan.Activity(WholeJune(11), 1);
    ExpectRefusedWhole(drop, Model());
    EXPECT_NE(std::find(project->GetActivities().begin(), project->GetActivities().end(),
                        static_cast<ProjectActivity<Time>*>(abe)),
              project->GetActivities().end())
        << "the Abe still stands in the project";
    EXPECT_EQ(abe->GetDays(), 3);
}

// A new activity drawn on row 1 from the 10th to the 12th, the 11th taken first.
TEST_F(RefusalAsAWhole, ANewActivityWhoseSecondDayIsTakenIsNotAdded)
{
    AddProjectActivityCommand<Time> add(plan.taskRows[1], project, JuneDays(10, 13), 0);
    plan.Activity(WholeJune(11), 1);
    ExpectRefusedWhole(add, Model());
    EXPECT_EQ(project->GetActivities().Count(), 1u);
}

// A bar paired with a duty is deleted: first the duty's piece becomes open time, then the bar
// leaves its row, which no longer holds it. The duty's piece is paired again.
TEST_F(RefusalAsAWhole, ADeletionWhoseBarIsOffItsRowKeepsTheCounterpart)
{
    auto* duty = plan.Duty(WholeJune(3));
    auto* bar = activity->PlanItemsRef().begin()->second;
    model_fixture::Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0), WholeJune(3));
    DeletePlanItemCommand<Task, Resource, Time> remove(bar, 0);
    ASSERT_EQ(remove.GetChildren().Count(), 2u);
    ASSERT_TRUE(plan.taskRows[0]->Take(bar));
    bar->MarkHeld();
    const std::string before = Pieces(duty);
    EXPECT_EQ(remove.Do(), 0);
    EXPECT_EQ(Pieces(duty), before);
    EXPECT_NE(FirstPiece(duty)->GetPartner(), nullptr);
    ASSERT_TRUE(plan.taskRows[0]->Place(bar->GetPeriod().From(), bar));
    bar->MarkUnheld();
    EXPECT_TRUE(PlanInvariants(plan.plan));
}

// A gesture's composite of two moves, the second of which finds its new day taken: the first is
// undone, nothing is recorded, and the status bar says why.
TEST_F(RefusalAsAWhole, AGesturesSecondMoveThatRefusesUndoesTheFirstAndSaysWhy)
{
    auto* other = new ProjectActivity<Time>(project, plan.team->GetRequirements());
    project->AddActivity(other);
    plan.Activity(WholeJune(10), 1)->SetProjectActivity(other);
    auto* composite = new ProjectCompositeCommand<Time>(project);
    composite->Add(new MoveProjectActivityCommand<Time, EmptyCommandAspect>(activity, JuneDays(5, 7), 0));
    composite->Add(new MoveProjectActivityCommand<Time, EmptyCommandAspect>(other, JuneDays(11, 12), 0));
    plan.Activity(WholeJune(11), 1);
    const std::string before = Model();
    StatusTexts status;
    std::unique_ptr<Command> owned(composite);
    EXPECT_EQ(composite->Do(), 0);
    EXPECT_EQ(composite->HasEffect(), 0);
    EXPECT_EQ(Model(), before);
    EXPECT_EQ(DaysOf(*activity), "3 4");
    EXPECT_EQ(DaysOf(*other), "10");
    EXPECT_EQ(status.texts, (std::vector<std::string>{ProjectCompositeCommand<Time>::RefusalText}));
    EXPECT_TRUE(PlanInvariants(plan.plan));
}
