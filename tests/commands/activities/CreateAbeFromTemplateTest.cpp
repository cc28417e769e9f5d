/*
 * Builds an Abe in a dated plan from an activity of a project template, and checks both the copy
 * and its lifetime. The command makes the Abe in its constructor, while Do, Undo and Redo only put
 * it into the project or take it out. The first test therefore inspects the Abe without running
 * the command, and the second follows the command through being unused, undone and done. Both
 * start from a helper struct that sets up the template and the target plan together.
 */
#include "../../core/ModelFixture.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/CreateProjectActivityAbeCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "core/projects/DecisionPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
// A project template with one activity of three days and two decision points, and a plan.
struct DropPlan {
    YearPlan year;
    Project<Time>* project = nullptr;
    // The template plan gets the address of the window in year, so year has to be declared first
    // and so outlives it. The template spans 28 days, counted as offsets from zero and not as
    // dates.
    ModelPlan<TimeSpan> templatePlan{&year.window, Range<TimeSpan>(TimeSpan(0, 0, 0, 0), Days(28))};
    Project<TimeSpan>* templateProject = nullptr;
    ProjectActivity<TimeSpan>* templateActivity = nullptr;

    DropPlan()
    {
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        // The task goes into the structure before CreateRows, because the rows are made from it
        // and Front() must return a row for the bars.
        auto& tasks = templatePlan.GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, year.team.get(), year.window);
        tasks.Append(task);
        templatePlan.GetActivitySchema().CreateRows();
        auto* row = templatePlan.GetActivitySchema().Front();
        templateProject = new Project<TimeSpan>(&templatePlan, &templatePlan.projects);
        templatePlan.projects.Append(templateProject);
        templateActivity = new ProjectActivity<TimeSpan>(templateProject, year.team->GetRequirements());
        templateProject->AddActivity(templateActivity);
        templateActivity->TitleRef().AssignChars("Survey");
        templateActivity->SiteRef().AssignChars("North");
        // One bar for each of the days 0, 1 and 2. These three bars are where the Abe's length of
        // 3 comes from.
        for (int day = 0; day < 3; ++day) {
            auto* item = new PlanItem<Task, Resource, TimeSpan>(
                row, Range<TimeSpan>(Days(day), Days(day + 1)), task->GetTypeEntries());
            row->Insert(Days(day), item);
            // This link files the bar under the activity; inserting it in the row alone would
            // leave the activity without bars.
            item->SetProjectActivity(templateActivity);
        }
        // The later offset is appended first, so a copy that sorted the points or reversed them
        // would fail the check on At(0) and At(1).
        for (int offset : {5, 2}) {
            auto* point = new DecisionPoint<TimeSpan>(
                0, templateActivity,
                Range<Day<TimeSpan>>(Day<TimeSpan>(Days(offset)), Day<TimeSpan>(Days(offset - 1))));
            point->TextRef().AssignChars(offset == 5 ? "Order steel" : "Book crane");
            templateActivity->DecisionPointsRef().Append(point);
        }
    }
};

// Seven days from Monday June 3, with June 10 excluded. The range is longer than the three days of
// the template activity, so the tests can tell the Abe's day range from its length.
const Range<Day<Time>> kDropRange(Day<Time>(Date(2024, 6, 3)), Day<Time>(Date(2024, 6, 10)));
} // namespace

TEST(CreateAbeFromTemplate, CopiesTextsLengthAndDecisionPointsOntoTheAbe)
{
    DropPlan p;
    CreateProjectActivityAbeCommand command(p.year.taskRow, p.project, *p.templateActivity, kDropRange);
    auto* abe = command.GetAbe();
    EXPECT_STREQ(abe->Title(), "Survey");
    EXPECT_STREQ(abe->Site(), "North");
    EXPECT_EQ(abe->GetDays(), 3);
    EXPECT_EQ(abe->GetDayRange(), kDropRange);
    ASSERT_EQ(abe->DecisionPointsRef().Count(), 2u);
    const auto* first = abe->DecisionPointsRef().At(0);
    // The copied point must belong to the Abe. If it still named the template activity, it would
    // tie the plan to the template.
    EXPECT_EQ(first->GetActivity(), abe);
    EXPECT_STREQ(first->GetText(), "Order steel");
    EXPECT_EQ(first->From(), Day<TimeSpan>(Days(5)));
    EXPECT_STREQ(abe->DecisionPointsRef().At(1)->GetText(), "Book crane");
    // Do has not run, so the Abe still belongs to the command and is not in the project.
    EXPECT_FALSE(p.project->GetActivities().Contains(abe));
}

// Each pass has its own plan and destroys the command in another state: 0 never run, 1 undone, 2
// done again after an undo.
TEST(CreateAbeFromTemplate, DoUndoRedoAndDestructionInEveryState)
{
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        DropPlan p;
        const std::string before = plan_dump::Dump(p.year.plan, &p.year.plan.projects);
        auto command = std::make_unique<CreateProjectActivityAbeCommand>(p.year.taskRow, p.project,
                                                                         *p.templateActivity, kDropRange);
        // The pointer is taken before Do, so the check below proves that the very object made in
        // the constructor enters the project.
        auto* abe = command->GetAbe();
        EventLog log;
        if (state > 0) {
            command->Do();
            EXPECT_TRUE(p.project->GetActivities().Contains(abe));
            command->Undo();
            EXPECT_TRUE(p.project->GetActivities().IsEmpty());
            // The log is read once after both steps, so it must hold the add followed by the
            // remove and nothing else.
            EXPECT_EQ(log.Take(),
                      (Types<AddPlanProjectActivityAbeEvent, RemovePlanProjectActivityAbeEvent>()));
            EXPECT_EQ(plan_dump::Dump(p.year.plan, &p.year.plan.projects), before);
            if (state == 2) command->Redo();
        }
        // Never run, undone or done: the sanitizers see that nothing leaks either way.
        command.reset();
        // The check goes by the count and not by the Abe's address, because outside state 2 the
        // Abe is gone together with the command.
        EXPECT_EQ(p.project->GetActivities().Count(), state == 2 ? 1u : 0u);
    }
}
