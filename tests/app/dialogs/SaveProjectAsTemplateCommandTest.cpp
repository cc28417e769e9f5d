/*
 * Checks that a project saved as a template has its calendar dates turned into days counted from
 * its first bar, is stored under the typed title and reads back as that copy. SetUp builds the
 * plan in memory, while the templates go through the database and are read back by way of Headers
 * and TemplatePlan::Load. A test sets the answer, calls Save to run the command against one
 * scripted title prompt, and then looks at the messages and headers. The cases of cancelling, a
 * failed write and an overlong project check that no header is left.
 */
#include "../PlanDatabase.h"
#include "DialogScript.h"
#include "EngineSql.h"

#include "../../core/ModelFixture.h"

#include "app/dialogs/SaveProjectAsTemplateCommand.h"
#include "app/settings/Options.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/TableHelpers.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/InputDialog.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/controls/ControlStyles.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using PlanActivity = ProjectActivity<Time>;

// The project "Harbour" at the site "Quay" of a plan over 2024: "Walls" on Thursday, Friday and
// Monday 7, 8 and 11 March, "Roof" on Thursday the 14th, a constraint between them and a
// decision point on the walls. Saturdays and Sundays are not worked.
class SaveProjectAsTemplateCommandTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        GetOptions().SetHasWeekEnd(1);
        // The bits count the weekdays from Monday as bit 0, so 5 and 6 mark Saturday and Sunday as
        // days off.
        GetOptions().SetWeekProfile((1 << 5) | (1 << 6));
        // Released from its smart pointer because the task type list holds the team from here on;
        // the member is a plain pointer to it.
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        plan = std::make_unique<model_fixture::ModelPlan<Time>>(&window, window);
        auto& tasks = plan->GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, window));
        // The rows are made from the structure, so the task has to be in it first. Add later puts
        // its bars on the front row.
        plan->GetActivitySchema().CreateRows();
        project = new Project<Time>(plan.get(), &plan->projects);
        plan->projects.Append(project);
        project->TitleRef().AssignChars("Harbour");
        project->SiteRef().AssignChars("Quay");
        // Add works on the current project and on the front row, so both must exist by now. The
        // constraint and the decision point below in turn need the activities.
        walls = Add("Walls", {7, 8, 11});
        roof = Add("Roof", {14});
        // The 2 is the earliest distance, which the stored copy has to bring back unchanged.
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, walls, roof, 2, 0));
        auto* order = new DecisionPoint<Time>(
            0, walls,
            Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(3, 0, 0, 0)), Day<TimeSpan>(TimeSpan(1, 0, 0, 0))));
        order->TextRef().AssignChars("Order stone");
        walls->DecisionPointsRef().Append(order);
    }
    void TearDown() override
    {
        // The plan is destroyed before the base teardown, while what the base set up is still
        // there for it.
        plan.reset();
        PlanDatabaseTest::TearDown();
    }

    // Gives the current project an activity with one bar from 8 to 16 o'clock on each listed day
    // of March 2024. An empty list would give an activity without bars. The bars share one row and
    // are keyed by their start, so the activities must not use the same day twice.
    PlanActivity* Add(const char* title, std::vector<int> days)
    {
        auto* activity = new PlanActivity(project, team->GetRequirements());
        activity->TitleRef().AssignChars(title);
        project->AddActivity(activity);
        auto* row = plan->GetActivitySchema().Front();
        for (int day : days) {
            const Range<Time> period(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
            auto* item = new PlanItem<Task, Resource, Time>(row, period, activity->RequirementsRef());
            row->Insert(period.From(), item).reset();
            // The row knows a bar by its time only; this link tells which activity of the project
            // it belongs to.
            item->SetProjectActivity(activity);
        }
        return activity;
    }
    static std::vector<std::unique_ptr<ProjectTemplateID>> Headers()
    {
        std::vector<std::unique_ptr<ProjectTemplateID>> headers;
        LoadProjectTemplateIDs(headers);
        return headers;
    }

    // The plan is given the address of this range, so it is declared before the plan and outlives
    // it.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TaskType* team = nullptr;
    std::unique_ptr<model_fixture::ModelPlan<Time>> plan;
    // Add extends this project and Save stores it, so a test can point it at another project
    // before calling them.
    Project<Time>* project = nullptr;
    PlanActivity* walls = nullptr;
    PlanActivity* roof = nullptr;
    const char* answer = nullptr;
    std::vector<std::string> prompts;

    // Runs the command with a person at the title prompt: it notes the caption, the label and the
    // text offered, then types the answer and confirms, or cancels without one.
    void Save()
    {
        DialogScript script({{"Save project as template", [this](HWND dialog) {
                                  // The three texts are joined with bars so that one comparison
                                  // covers them all.
                                  prompts.push_back(
                                      DialogScript::Text(dialog) + "|" +
                                      DialogScript::Text(GetDlgItem(dialog, InputDialog::LabelId)) + "|" +
                                      DialogScript::Text(GetDlgItem(dialog, InputDialog::TextId)));
                                  if (!answer) return DialogScript::Click(dialog, IDCANCEL);
                                  SetDlgItemText(dialog, InputDialog::TextId, answer);
                                  DialogScript::Click(dialog, IDOK);
                              }}});
        // The command returns when the prompt is closed, so the script can be checked straight
        // afterwards.
        RunSaveProjectAsTemplate(project);
        EXPECT_TRUE(script.Finished());
    }
};

TEST_F(SaveProjectAsTemplateCommandTest, CancellingTheTitlePromptStoresNothing)
{
    Save();
    // The prompt offers the project's own title as the text to start from.
    EXPECT_EQ(prompts, std::vector<std::string>{"Save project as template|Title|Harbour"});
    EXPECT_TRUE(Headers().empty());
}

TEST_F(SaveProjectAsTemplateCommandTest, TheTemplateIsStoredUnderTheTitleTypedAndReadsBackAsTheCopy)
{
    answer = "Harbour wall";
    Save();
    const auto headers = Headers();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_STREQ(headers[0]->title.Chars(), "Harbour wall");
    EXPECT_STREQ(headers[0]->site.Chars(), "Quay");
    // The roof starts 7 days after the walls, so the copy ends with day 8: two weeks.
    EXPECT_EQ(headers[0]->weeks, 2);
    EXPECT_TRUE(messages.empty());

    // The template is loaded into a new object, so the checks below see what was stored and not
    // the copy the command made.
    TemplatePlan loaded(*headers[0]);
    loaded.Load();
    Project<TimeSpan>* copy = loaded.GetProject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColor(), static_cast<int>(RGB(255, 0, 0)));
    ASSERT_EQ(copy->GetActivities().Count(), 2u);
    EXPECT_STREQ(copy->GetActivities().At(0)->Title(), "Walls");
    ASSERT_EQ(loaded.GetActivitySchema().Count(), 1u);
    std::vector<int> days;
    for (const auto& entry : *loaded.GetActivitySchema().Front())
        days.push_back(entry.first.Days());
    // Within an activity the days off close up: the walls on 7, 8 and 11 March become days 0, 1
    // and 2, not 0, 1 and 4. The roof's start keeps its calendar distance from the first bar, 14 -
    // 7 = 7.
    EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 7}));
    ASSERT_EQ(copy->GetRelativeConstraints().Count(), 1u);
    EXPECT_EQ(copy->GetRelativeConstraints().At(0)->GetEarliest(), 2);
    ASSERT_EQ(copy->GetActivities().At(0)->DecisionPointsRef().Count(), 1u);
    EXPECT_STREQ(copy->GetActivities().At(0)->DecisionPointsRef().At(0)->GetText(), "Order stone");
}

// A template keeps what has bars: an Abe of the project (no bars of its own, only its days) stays out,
// and so does its link to the walls; the template stores and reads back without either.
TEST_F(SaveProjectAsTemplateCommandTest, AnAbeOfTheProjectStaysOutOfTheTemplateWithItsLinks)
{
    auto* gate = new PlanActivity(project, team->GetRequirements());
    gate->TitleRef().AssignChars("Gate");
    project->AddActivity(gate);
    auto* abe = new ProjectActivityAbe<Time>(gate, plan->GetActivitySchema().Front());
    // The Abe takes the place of the gate in the project instead of joining it, so the count below
    // is 3 and not 4.
    abe->TakeOver();
    // Counted from 7 March these are days 18 to 20, which would make a third week if they were
    // included.
    abe->SetRange(Range<Day<Time>>(Day<Time>(Date(2024, 3, 25)), Day<Time>(Date(2024, 3, 27))));
    abe->WorkingDays() = 2;
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, walls, abe, 5, 0));
    ASSERT_EQ(project->GetActivities().Count(), 3u);

    answer = "Harbour wall";
    Save();
    EXPECT_TRUE(messages.empty());
    const auto headers = Headers();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->weeks, 2) << "the Abe's later days do not lengthen it";
    TemplatePlan loaded(*headers[0]);
    loaded.Load();
    Project<TimeSpan>* copy = loaded.GetProject();
    ASSERT_NE(copy, nullptr);
    std::vector<std::string> titles;
    for (const ProjectActivity<TimeSpan>* activity : copy->GetActivities())
        titles.emplace_back(activity->Title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Walls", "Roof"}));
    // Of the project's two constraints only the one between walls and roof is left, as both of its
    // ends have bars.
    ASSERT_EQ(copy->GetRelativeConstraints().Count(), 1u);
    EXPECT_STREQ(copy->GetRelativeConstraints().At(0)->GetRhs()->Title(), "Roof");
}

TEST_F(SaveProjectAsTemplateCommandTest, AFailedSaveLeavesNoHeaderBehind)
{
    answer = "Harbour wall";
    {
        // Makes the template tables.
        ProjectTemplateID scratch;
        TemplatePlan(scratch).Load();
    }
    // The refusal is set on an existing table, hence the load above. It covers only the inserts of
    // activities, so the header's own table still takes rows and the test can show that none
    // remains.
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoActivities", "TemplateActivity", EngineSql::Refused::Inserts))
        RunSql(statement);
    Save();
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the first
    // line and leaves open the detail that follows it.
    EXPECT_EQ(messages[0].rfind("The template could not be saved.\n", 0), 0u) << messages[0];
    EXPECT_TRUE(Headers().empty());
}

// The title names a template, so it takes 1 to 254 characters: an empty or a longer one is
// refused with the bounds and the prompt stays, with what was typed, until it fits.
TEST_F(SaveProjectAsTemplateCommandTest, TheTitlePromptTakesOneTo254Characters)
{
    const std::string longest(254, 'x');
    const std::string tooLong(255, 'x');
    std::vector<std::string> kept;
    // Builds one round at the prompt: note what is still in the field if asked, then type and
    // confirm. The text is captured by copy because the step runs after the call that made it has
    // ended.
    const auto type = [&](const std::string& text, bool note) {
        return DialogScript::Step{"Save project as template", [&kept, text, note](HWND dialog) {
                                      if (note)
                                          kept.push_back(
                                              DialogScript::Text(GetDlgItem(dialog, InputDialog::TextId)));
                                      SetDlgItemText(dialog, InputDialog::TextId, text.c_str());
                                      DialogScript::Click(dialog, IDOK);
                                  }};
    };
    // The second step finds the refused empty text still in the field and types 255 characters;
    // the third finds those and types 254, which are accepted. That makes two refusals, so two
    // messages and two notes. Save is not used because it answers only one prompt.
    DialogScript script({type("", false), type(tooLong, true), type(longest, true)});
    RunSaveProjectAsTemplate(project);
    EXPECT_TRUE(script.Finished());
    const std::string bounds = "Size of text should be between 1 and 254 characters";
    EXPECT_EQ(messages, (std::vector<std::string>{bounds, bounds}));
    EXPECT_EQ(kept, (std::vector<std::string>{"", tooLong}));
    const auto headers = Headers();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->title.Chars(), longest);
}
// A project without bars gives a template of no weeks, the empty period [0, 0]: it is stored, listed
// and read back like any other.
TEST_F(SaveProjectAsTemplateCommandTest, AProjectWithoutBarsBecomesATemplateOfNoWeeksThatIsListedAndOpens)
{
    // A project of the plan whose one activity has no bars yet.
    project = new Project<Time>(plan.get(), &plan->projects);
    // Harbour stays in the plan, but the member now points at the new project, so Save stores this
    // one.
    plan->projects.Append(project);
    project->TitleRef().AssignChars("Shed");
    auto* unplaced = new PlanActivity(project, team->GetRequirements());
    unplaced->TitleRef().AssignChars("Floor");
    project->AddActivity(unplaced);
    answer = "Empty harbour";
    // Opened before the save so that it covers both the writing and the reading back.
    LeftOutRowsScope leftOut;
    Save();
    // The streamed part is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto headers = Headers();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->weeks, 0);
    EXPECT_STREQ(headers[0]->title.Chars(), "Empty harbour");
    TemplatePlan loaded(*headers[0]);
    loaded.Load();
    EXPECT_EQ(loaded.GetPeriod(), Range<TimeSpan>(TimeSpan(), TimeSpan()));
    ASSERT_NE(loaded.GetProject(), nullptr);
    // The project itself is copied, but its one activity has no bars and is left out.
    EXPECT_EQ(loaded.GetProject()->GetActivities().Count(), 0u);
    EXPECT_TRUE(leftOut.Rows().empty()) << leftOut.Rows().front().Line();
}

// The copy may run as long as the longest template the dialogs allow; one day longer, and the
// command refuses with the length before anything is written.
TEST_F(SaveProjectAsTemplateCommandTest, AProjectLongerThanTheLongestTemplateIsRefusedWithItsLength)
{
    // The walls start on 7 March 2024, template day 0; the last bar ends on day 3640 or 3641.
    struct Case {
        int lastDay;
        int weeks;
    };
    // Days count from 0 and weeks are rounded up: last day 3639 makes 3640 days, exactly 520
    // weeks; 3640 makes 3641 days, so 521; 4017 makes 4018 days, exactly 574.
    for (const Case c : {Case{3639, 520}, Case{3640, 521}, Case{4017, 574}}) {
        SCOPED_TRACE(c.lastDay);
        // Headers and messages of the previous case would spoil the counts below, so each case
        // starts without them.
        RunSql("DELETE FROM TemplatePlan");
        messages.clear();
        auto* late = new PlanActivity(project, team->GetRequirements());
        late->TitleRef().AssignChars("Late");
        project->AddActivity(late);
        auto* row = plan->GetActivitySchema().Front();
        // Midnight of 7 March plus the day number and 8 hours, so the bar runs from 8 to 16
        // o'clock and ends on that same day.
        const Time day = Date(2024, 3, 7).Plus(TimeSpan(c.lastDay, 8, 0, 0));
        const Range<Time> period(day, day.Plus(TimeSpan(0, 8, 0, 0)));
        auto* item = new PlanItem<Task, Resource, Time>(row, period, late->RequirementsRef());
        row->Insert(period.From(), item).reset();
        item->SetProjectActivity(late);

        answer = "Harbour wall";
        Save();
        const auto headers = Headers();
        if (c.weeks <= 520) {
            EXPECT_TRUE(messages.empty()) << messages.front();
            ASSERT_EQ(headers.size(), 1u);
            EXPECT_EQ(headers[0]->weeks, c.weeks);
            TemplatePlan loaded(*headers[0]);
            loaded.Load();
            ASSERT_NE(loaded.GetProject(), nullptr);
            // Walls, Roof and Late.
            EXPECT_EQ(loaded.GetProject()->GetActivities().Count(), 3u);
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{"The project \"Harbour\" runs over " +
                                                         std::to_string(c.weeks) +
                                                         " weeks; a template holds at most 520 weeks. It is "
                                                         "not saved as a template."});
            EXPECT_TRUE(headers.empty());
            // Counts the rows of the table itself as well, so a header that the loader passed over
            // would still show.
            EXPECT_EQ(TableSize("TemplatePlan"), 0u);
        }
        // The bar refers to the activity, so it is removed first. After both removals the next
        // case starts again from walls and roof.
        row->Remove(period.From()).reset();
        project->RemoveActivity(late).reset();
    }
}
} // namespace
